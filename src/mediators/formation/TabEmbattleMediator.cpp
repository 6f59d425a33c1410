/*
 * Keeps the embattle pane equal to the main troop, troopVec1, which is read afresh at each redraw
 * and not changed here. A drop goes out as a request and m_dropPending stays set until
 * UPDATE_FORMATION brings the new troop or a refusal has the old one redrawn.
 */
#include "mediators/formation/TabEmbattleMediator.h"

#include "mediators/formation/TroopPositionTap.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "enums/EnumTroopID.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/FormationIds.h"
#include "uis/common/TroopVexarParam.h"

namespace vexar {

TabEmbattleMediator::TabEmbattleMediator() {
    onClick(TabEmbattle::CLICK_MS, [this](const std::int32_t& slot) { onCellTapped(slot); });
    onClick(TabEmbattle::DRAGDROP_MS, [this](const TabEmbattle::DropVO& drop) { onDropped(drop); });
}

void TabEmbattleMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

void TabEmbattleMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_FORMATION, [this] {
        m_dropPending = false;
        redraw();
    });
    wiring.on(EnumEventType::SHOW_ZHANLIEFFECT, [this](std::int32_t) { redraw(); });
    wiring.on(EnumEventType::SHOW_VIEWUPGRADE, [this](std::int32_t) { redraw(); });
    // Alerts and error codes come for many reasons, so they redraw the pane just when a drop is
    // waiting.
    wiring.on(EnumEventType::SHOW_ALERT, [this](const std::shared_ptr<MessageVO>&) { redrawRefusedDrop(); });
    wiring.on(EnumEventType::ERROR_CODE, [this](std::int32_t) { redrawRefusedDrop(); });
}

void TabEmbattleMediator::onRegister() {
    // A drop left unanswered from an earlier showing must not make a later, unrelated alert count
    // as its refusal.
    m_dropPending = false;
    redraw();
}

void TabEmbattleMediator::redraw() {
    if (view()) {
        view()->setData(m_selfModel->playerVO->troopVec1, *m_selfModel->playerVO);
    }
}

void TabEmbattleMediator::redrawRefusedDrop() {
    if (m_dropPending) {
        m_dropPending = false;
        redraw();
    }
}

void TabEmbattleMediator::onCellTapped(std::int32_t slot) {
    const auto& troop = m_selfModel->playerVO->troopVec1;
    if (slot < 0 || static_cast<std::size_t>(slot) >= troop.size()) {
        return;
    }
    openTroopPosition(*m_dispatcher, m_selfModel->playerVO, troop[static_cast<std::size_t>(slot)], slot,
                      EnumTroopID::troopid_main);
}

void TabEmbattleMediator::onDropped(const TabEmbattle::DropVO& drop) {
    const auto& troop = m_selfModel->playerVO->troopVec1;
    // No request goes out for an empty or out-of-range source, so no answer would bring a redraw;
    // it is done at once.
    if (drop.src < 0 || static_cast<std::size_t>(drop.src) >= troop.size() || !troop[static_cast<std::size_t>(drop.src)]) {
        redraw();
        return;
    }
    // Set before the dispatch, since a refusal may be raised while the dispatch is still running
    // and would otherwise find no drop pending.
    m_dropPending = true;
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_TroopVexar,
                           TroopVexarParam{drop.idx, troop[static_cast<std::size_t>(drop.src)]->dbID});
}

} // namespace vexar
