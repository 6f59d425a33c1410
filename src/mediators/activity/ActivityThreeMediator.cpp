/*
 * Splits a press on the level-gift panel into a preview or a claim by the press's bshow flag, and
 * redraws the claimed marks when a gift comes back. Claims and redraws both rest on the model's
 * list of awarded gifts and the table's ladder. The ladder's row order decides which gift is next,
 * so reordering the table changes what can be claimed.
 */
#include "mediators/activity/ActivityThreeMediator.h"

#include "configs/LevelItemConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/LevelItemVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/GiftIds.h"
#include "uis/common/ViewGiftParam.h"

#include <algorithm>

namespace vexar {
namespace {

bool holds(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

ActivityThreeMediator::ActivityThreeMediator() {
    onClick(ActivityThree::CLICK_GIFT, [this](const ActivityThree::Press& press) {
        // A press without a gift is dropped, because both branches below dereference it.
        if (!press.data) {
            return;
        }
        if (press.bshow) {
            preview(*press.data);
        } else {
            claim(*press.data);
        }
    });
}

void ActivityThreeMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_levelItemConfig);
}

void ActivityThreeMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::RETURN_GIFT, [this](const std::int32_t& id) { giftReturned(id); });
}

void ActivityThreeMediator::onRegister() { m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false); }

void ActivityThreeMediator::preview(const LevelItemVO& gift) {
    m_dispatcher->dispatch(EnumEventType::SHOW_VIEWGIFT,
                           ViewGiftParam::of(LevelItemConfig::giftGroupOf(gift), TextKey::GIFT_SHOW));
}

// Only the first gift of the ladder not yet claimed may be taken, once the level reaches it.
void ActivityThreeMediator::claim(const LevelItemVO& gift) {
    const auto& claimed = m_selfModel->arrAwardedGift;
    const auto& ladder = m_levelItemConfig->vec;
    // Empty rows are passed over. With gifts 1, 2, 3 and 1 already claimed, the search stops at 2:
    // a press on 3 is refused even if the level is high enough for it, and so is a second press on
    // 1.
    const auto firstOpen = std::find_if(ladder.begin(), ladder.end(),
                                        [&](const auto& row) { return row && !holds(claimed, row->id); });
    // When all gifts are claimed the search ends at end(), which must be tested before the
    // iterator is dereferenced.
    const bool claimable = firstOpen != ladder.end() && (*firstOpen)->id == gift.id &&
                           m_selfModel->playerVO->level >= gift.needUserLv;
    if (check(claimable, GlobalString::LEVEL_GIFT_NOT)) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_GetGiftAward, gift.id);
    }
}

void ActivityThreeMediator::giftReturned(std::int32_t id) {
    if (!view()) {
        return;
    }
    const auto& ladder = m_levelItemConfig->vec;
    // RETURN_GIFT also reports gifts claimed on the red packet and top-up panels; an id that is
    // not on the ladder changes nothing here and is ignored.
    if (std::any_of(ladder.begin(), ladder.end(), [id](const auto& row) { return row && row->id == id; })) {
        view()->update(m_selfModel->arrAwardedGift);
    }
}

} // namespace vexar
