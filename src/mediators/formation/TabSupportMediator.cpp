/*
 * Draws the help troop and sorts a tap on a cell into three cases: an open position goes to
 * openTroopPosition(), one that opens by level gets an explanation, and one that is bought goes
 * through offerPosition(). Cells are counted from 0 while positions, as the player data and the
 * request use them, are counted from 1.
 */
#include "mediators/formation/TabSupportMediator.h"

#include "mediators/formation/TroopPositionTap.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "enums/EnumTroopID.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/FormationIds.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

TabSupportMediator::TabSupportMediator()
    : m_paidRequests("TabSupportMediator", {EnumProto::U2CHANEL_NMID_ActiveHelpTroopPos.name()}) {
    // The guard covers each cell tap, so previews and pickers wait too while a purchase is
    // unanswered.
    onClick(TabSupport::ITEM_CLICK, m_paidRequests.guarded([this](const std::int32_t& slot) { onCellTapped(slot); }));
}

void TabSupportMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    m_paidRequests.listen(injector);
}

void TabSupportMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_FORMATION_HELP, [this] { redraw(); });
}

void TabSupportMediator::onRegister() {
    redraw();
}

void TabSupportMediator::redraw() {
    if (view()) {
        view()->setData(m_selfModel->playerVO);
    }
}

void TabSupportMediator::onCellTapped(std::int32_t slot) {
    const PlayerVO& player = *m_selfModel->playerVO;
    if (slot < 0 || static_cast<std::size_t>(slot) >= TabSupport::OPENINGS.size()) {
        return;
    }
    const std::int32_t pos = slot + 1;
    // With troopVec3ActivePos at 3, slot 2 is position 3 and open, while slot 3 is position 4 and
    // closed. The troop is then indexed without a further test, so troopVec3 must reach at least
    // as far as the active positions.
    if (pos <= player.troopVec3ActivePos) {
        openTroopPosition(*m_dispatcher, m_selfModel->playerVO,
                          player.troopVec3[static_cast<std::size_t>(slot)], slot, EnumTroopID::troopid_help);
        return;
    }
    const TabSupport::Opening& opening = TabSupport::OPENINGS[static_cast<std::size_t>(slot)];
    if (pos < TabSupport::BOUGHT_FROM) {
        // These open by level alone, with the next player-data push.
        auto alert = ObjectPool::borrow<MessageVO>();
        alert->init(GlobalString::generateString(GlobalString::LEVEL_UNLOCK_AUTO, opening.level));
        // The level is tested before the gold, so a player short of both is told about the level.
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
    } else if (check(player.level >= opening.level,
                     GlobalString::generateString(GlobalString::LEVEL_UNLOCK_1, opening.level)) &&
               check(player.gold >= opening.gold, GlobalString::GOLD_NOT_ENOUGH)) {
        offerPosition(pos);
    }
}

// Expects a position from 1 up to the size of OPENINGS, which onCellTapped() has ensured. The
// price is read from the same entry that was tested there.
void TabSupportMediator::offerPosition(std::int32_t pos) {
    const std::int32_t price = TabSupport::OPENINGS[static_cast<std::size_t>(pos - 1)].gold;
    auto confirm = ObjectPool::borrow<MessageVO>();
    // The position rides in the confirmation's deferred event; nothing is sent from here.
    confirm->init(GlobalString::generateString(GlobalString::GOLD_UNLOCK_CONFORM, price), true,
                  platform::DeferredEvent::of(EnumProto::U2CHANEL_NMID_ActiveHelpTroopPos, pos));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, confirm);
}

} // namespace vexar
