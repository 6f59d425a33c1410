/*
 * Records a successful sign-in on the shared player and opens a gift window listing what was
 * earned. The answer's bvip field picks one of two separate paths: the VIP path takes a ready gift
 * group from the configuration, the daily path builds one from the calendar row. In both, the
 * player is updated before the event goes out, and the gift window comes last.
 */
#include "commands/service/cs/activity/SignupCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "configs/SignItemConfig.h"
#include "configs/VipsignConfig.h"
#include "enums/EnumEventType.h"
#include "enums/EnumGiftType.h"
#include "models/SelfModel.h"
#include "models/SignupDay.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/SignItemVO.h"
#include "models/vo/VexarBaseVO.h"
#include "models/vo/VipsignVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/activity.pb.h"
#include "uis/common/ViewGiftParam.h"

namespace vexar {
namespace {

// A zero or negative amount adds no entry, so a day with 100 gold and 0 silver lists the gold
// alone.
void addCurrency(GiftGroupVO& group, std::int32_t type, std::int32_t amount) {
    if (amount > 0) {
        auto reward = std::make_shared<GiftItemVO>();
        reward->type = type;
        reward->count = amount;
        group.vecGift.push_back(std::move(reward));
    }
}

// Every reward of the day, in the order gold, silver, knowledge, mech, pilot, thing.
std::shared_ptr<GiftGroupVO> rewardsOf(const SignItemVO& day) {
    auto group = std::make_shared<GiftGroupVO>();
    group->id = day.id;
    addCurrency(*group, EnumGiftType::GOLD, day.gold);
    addCurrency(*group, EnumGiftType::SILVER, day.silver);
    addCurrency(*group, EnumGiftType::YUELI, day.see);
    if (auto mech = GiftItemVO::of(EnumGiftType::VEXAR, day.vexar, 1)) {
        group->vecGift.push_back(std::move(mech));
    }
    if (auto pilot = GiftItemVO::of(EnumGiftType::PILOT, day.pilot, 1)) {
        group->vecGift.push_back(std::move(pilot));
    }
    if (day.item) {
        // The group shares the calendar row's own item object instead of a copy, so a change made
        // through the group would show in the row too.
        group->vecGift.push_back(day.item);
    }
    return group;
}

} // namespace

void SignupCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_signItemConfig);
    injector.inject(m_vipsignConfig);
}

void SignupCMD::answered(const protocol::Channel2U_SignupAward& answer) {
    PlayerVO& player = *m_selfModel->playerVO;
    if (answer.bvip() != 0) {
        player.bvipSignup = true;
        m_dispatcher->dispatch(EnumEventType::SIGN_UP_VIP);
        // A missing step or one without a gift group only skips the window; the gift is already
        // marked as taken and announced.
        if (const auto step = m_vipsignConfig->getVipsignByVIPLevel(player.vipLevel); step && step->giftGroup) {
            m_dispatcher->dispatch(EnumEventType::SHOW_VIEWGIFT, ViewGiftParam::of(step->giftGroup, TextKey::GOODS_SHOW));
        }
        return;
    }
    player.bsignup = true;
    player.signupday = SignupDay::fromReply(answer.nsigndays());
    m_dispatcher->dispatch(EnumEventType::SIGN_UP);
    // The stored day is already one past the day just taken: if signupday is now 5, the row looked
    // up is the one for day 4. Without such a row no window opens.
    showDayTaken(player.signupday - 1);
}

void SignupCMD::showDayTaken(std::int32_t day) {
    if (const auto row = m_signItemConfig->getSignItemByNeedDay(day)) {
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWGIFT, ViewGiftParam::of(rewardsOf(*row), TextKey::GOODS_SHOW));
    }
}

} // namespace vexar
