/*
 * Turns a granted gift id into reward popups by trying the level, activity and top-up tables one
 * after another. Each table fills a view parameter in its own way: two hand over a ready gift
 * group, while the activity's group is built here. A flag set by each hit decides at the end
 * whether the id is reported as unknown.
 */
#include "commands/service/cs/gift/GetGiftAckCommand.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "configs/LevelItemConfig.h"
#include "configs/PayawardConfig.h"
#include "enums/EnumEventType.h"
#include "enums/EnumPayAwardType.h"
#include "global/GlobalString.h"
#include "models/NewServerActModel.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/LevelItemVO.h"
#include "models/vo/NewServerActVO.h"
#include "models/vo/PayAwardVO.h"
#include "models/vo/RewardList.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/gift.pb.h"
#include "uis/common/ViewGiftParam.h"

#include <string>

namespace vexar {
namespace {

// The levels whose gifts the tutorial waits for.
bool guidedLevel(std::int32_t level) { return level == 3 || level == 5 || level == 10; }

// A claimed activity's gold and silver (those above 0), then its awards with their own counts.
std::shared_ptr<GiftGroupVO> bundleOf(const NewServerActVO& activity) {
    auto gift = std::make_shared<GiftGroupVO>();
    gift->id = static_cast<std::int32_t>(activity.id);
    RewardList::appendAmounts(*gift, activity.gold, activity.silver, 0);
    for (const auto& award : activity.awardItem) {
        // Empty award entries are left out, so the group gets no null from this list.
        if (award) {
            gift->vecGift.push_back(award);
        }
    }
    return gift;
}

} // namespace

void GetGiftAckCommand::injectRest(platform::Injector& injector) {
    injector.inject(m_newServerActModel);
    injector.inject(m_payawardConfig);
    injector.inject(m_levelItemConfig);
}

void GetGiftAckCommand::answered(const protocol::Channel2U_GetGift& answer) {
    const std::int32_t giftId = answer.ngiftid();
    bool known = false;
    if (const auto gift = m_levelItemConfig->getLevelItemByID(giftId)) {
        known = true;
        // A level gift for level 5 raises NEXT_GUIDE and then the popup; one for level 6 raises
        // the popup alone.
        if (guidedLevel(gift->needUserLv)) {
            m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
        }
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWGIFT,
                               ViewGiftParam::of(LevelItemConfig::giftGroupOf(*gift), TextKey::GOODS_SHOW));
    }
    // A separate test and not an else, since finding the id in one table does not stop the search
    // in the others.
    if (const auto activity = m_newServerActModel->getActivityByID(giftId)) {
        known = true;
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWGIFT, ViewGiftParam::of(bundleOf(*activity), TextKey::GOODS_SHOW));
    }
    if (const auto row = m_payawardConfig->getPayAwardByID(giftId)) {
        // Set before the type and bundle are checked, so a red packet or a row without a bundle
        // shows nothing and still does not count as unknown.
        known = true;
        if (row->type != EnumPayAwardType::dailyRedPacket && row->giftGroup) {
            m_dispatcher->dispatch(EnumEventType::SHOW_VIEWGIFT,
                                   ViewGiftParam::of(row->giftGroup, TextKey::GOODS_SHOW));
        }
    }
    if (!known) {
        platform::logWarning("GetGiftAckCommand: the granted gift " + std::to_string(giftId) +
                             " is in none of the gift tables; no rewards shown");
    }
    // Raised outside the branches and after them, so it follows the popup events.
    m_dispatcher->dispatch(EnumEventType::RETURN_GIFT, giftId);
}

} // namespace vexar
