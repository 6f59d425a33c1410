// The daily sign-in and the VIP daily gift in the whole client over the sample calendar: the
// request's bytes, the answer's day (61 keeps every day taken, 90 gives 60, 62 gives 32) with the
// popup of the day just taken, the VIP answer that leaves the day alone, and a refusal that
// changes nothing.
#include "enums/EnumEventType.h"
#include "enums/EnumGiftType.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "protocol/activity.pb.h"
#include "services/ids/ActivityIds.h"
#include "support/client/GameServerMessages.h"
#include "uis/common/ViewGiftParam.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace activitytest {
namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;
using Bytes = std::vector<std::uint8_t>;

// Sends sign-in answers to a running client as raw messages and checks the events in order, the
// player's record and the reward popups. answerOf builds an answer, the base fixture delivers it
// and records the events named by heard(), and the listener added in SetUp keeps each popup for
// lastPopup. events() hands over what has gathered since its last call, so each check sees only
// what happened after the one before it. The answer's id is one above the request's, which is
// 0x1094 or 4244.
constexpr std::uint16_t kSignupAnswer = 4245;

// The four award amounts stay zero, so a reward seen in a popup must come from the client's tables
// and not from the answer.
protocol::Channel2U_SignupAward answerOf(std::int32_t result, std::int32_t vip, std::int32_t days) {
    protocol::Channel2U_SignupAward answer;
    answer.set_nret(result);
    answer.set_bvip(vip);
    answer.set_nsigndays(days);
    answer.set_nawardsilver(0);
    answer.set_nawardyueli(0);
    answer.set_nawardenergy(0);
    answer.set_nawardgold(0);
    return answer;
}

class SignupMessagesTest : public testsupport::GameServerMessages {
protected:
    std::vector<std::string> heard() const override {
        return {EnumEventType::SHOW_WAIT.name(), EnumEventType::REMOVE_WAIT.name(), EnumEventType::ERROR_CODE.name(),
                EnumEventType::SHOW_VIEWGIFT.name(), EnumEventType::SIGN_UP.name(),
                EnumEventType::SIGN_UP_VIP.name()};
    }

    void SetUp() override {
        // The hook must be set before the base SetUp below, so that the listener is there from the
        // client's start.
        client.beforeStartUp = [this](platform::Container& container) {
            container.dispatcher().addEventListener(EnumEventType::SHOW_VIEWGIFT.name(),
                                                    [this](const platform::Event& event) {
                                                        popups.push_back(*event.as(EnumEventType::SHOW_VIEWGIFT));
                                                    });
        };
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
    }

    // The rewards of the last popup, as kind:count.
    std::string lastPopup() const {
        // A popup without a gift reads the same as no popup at all; a gift with no rewards gives
        // an empty string instead.
        if (popups.empty() || !popups.back().gift) {
            return "(none)";
        }
        std::string shown;
        for (const auto& reward : popups.back().gift->vecGift) {
            shown += (shown.empty() ? "" : " ") + std::to_string(reward->type) + ":" + std::to_string(reward->count);
        }
        return shown;
    }

    std::vector<vexar::ViewGiftParam> popups;
};

TEST_F(SignupMessagesTest, BothSignInsSendTheirFlag) {
    raise(EnumProto::U2CHANEL_NMID_Signup, 0);
    // The length comes first, low byte first, and counts the four bytes after it: the id 0x1094
    // and a body of one field. The flag is zigzag coded, so 0 travels as 00 and 1 as 02.
    EXPECT_EQ(sentBytes(), (Bytes{0x04, 0x00, 0x94, 0x10, 0x08, 0x00}));
    raise(EnumProto::U2CHANEL_NMID_Signup, 1);
    EXPECT_EQ(sentBytes(), (Bytes{0x04, 0x00, 0x94, 0x10, 0x08, 0x02}));
    EXPECT_EQ(events(), (std::vector<std::string>{"SHOW_WAIT", "SHOW_WAIT"}));
}

// The counts 2 and 61 stand as sent, while 62 and 90 lose 30. The popup shows the calendar row one
// before the resulting day, so 62 gives day 32 and row 31.
TEST_F(SignupMessagesTest, TheAnswersCountPlacesTheDayAndShowsTheDayJustTaken) {
    struct Case {
        std::int32_t days;
        std::int32_t day;
        std::int32_t shownDay;
    };
    for (const Case c : {Case{2, 2, 1}, Case{61, 61, 60}, Case{90, 60, 59}, Case{62, 32, 31}}) {
        SCOPED_TRACE(c.days);
        // Each round sets this flag, so without the reset the later rounds would pass even if
        // their answer left it alone.
        player->bsignup = false;
        popups.clear();
        receive(kSignupAnswer, answerOf(0, 0, c.days));
        EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "SIGN_UP", "SHOW_VIEWGIFT"}));
        EXPECT_TRUE(player->bsignup);
        EXPECT_EQ(player->signupday, c.day);
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups[0].titleKey, vexar::TextKey::GOODS_SHOW);
        EXPECT_EQ(popups[0].gift->id, c.shownDay) << "the sample calendar's row ids are its days";
    }
}

TEST_F(SignupMessagesTest, ADayWithEveryRewardShowsThemAllInOrder) {
    // The sample day 2: 12000 silver and 10 gold, gold first.
    receive(kSignupAnswer, answerOf(0, 0, 3));
    using vexar::EnumGiftType;
    EXPECT_EQ(lastPopup(), std::to_string(EnumGiftType::GOLD) + ":10 " + std::to_string(EnumGiftType::SILVER) + ":12000");
}

// With the VIP flag set, the count of 40 is ignored: day 7 stays, and of the two sign-in flags
// only the VIP one turns true.
TEST_F(SignupMessagesTest, TheVipAnswerShowsTheStepsGiftAndLeavesTheDay) {
    player->signupday = 7;
    player->vipLevel = 4;
    receive(kSignupAnswer, answerOf(0, 1, 40));
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "SIGN_UP_VIP", "SHOW_VIEWGIFT"}));
    EXPECT_TRUE(player->bvipSignup);
    EXPECT_FALSE(player->bsignup);
    EXPECT_EQ(player->signupday, 7);
    using vexar::EnumGiftType;
    // rfind with position 0 can match only at the start, so this is a prefix test and the step may
    // hold more rewards after these two.
    EXPECT_EQ(lastPopup().rfind(std::to_string(EnumGiftType::GOLD) + ":20 " + std::to_string(EnumGiftType::SILVER) +
                                    ":10000",
                                0),
              0u)
        << "the sample step of VIP 3: " << lastPopup();
    player->vipLevel = 0;
    popups.clear();
    receive(kSignupAnswer, answerOf(0, 1, 40));
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "SIGN_UP_VIP"})) << "no step below VIP 1";
}

TEST_F(SignupMessagesTest, ARefusalShowsTheCodeAndChangesNothing) {
    player->signupday = 7;
    player->bsignup = false;
    // The count of 40 differs from the day 7 set above, so applying a refused answer would show.
    receive(kSignupAnswer, answerOf(3, 0, 40));
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "ERROR_CODE"}));
    EXPECT_FALSE(player->bsignup);
    EXPECT_EQ(player->signupday, 7);
    EXPECT_TRUE(popups.empty());
}

} // namespace
} // namespace activitytest
