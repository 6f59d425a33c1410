// The game server's login answer one case at a time: a refusal that changes nothing, and the
// values the player's record keeps in another form (experience within the level, the folded
// sign-in day, the tutorial's first step, the technology level's row).
#include "commands/service/cs/LoginCSAckCMD.h"
#include "configs/PlayerExpConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "login/LoginHarness.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TechVO.h"
#include "platform/container/Container.h"
#include "protocol/login.pb.h"
#include "services/ids/BossWarIds.h"
#include "services/ids/LoginIds.h"

#include <gtest/gtest.h>

namespace logintest {
namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;
using vexar::GlobalVar;

class LoginCSAckCMDTest : public testing::Test {
protected:
    // The order matters: the fake sockets must replace the real ones before the first connect, and
    // the login server is accepted before the game server is dialled. Both connections are then
    // open, which lets the tests see which of them an answer closes. If the start fails, the
    // assertion keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(road.start());
        road.useFakeSockets();
        road.socketService()->connect(GlobalVar::g_idLS, "127.0.0.1", 1);
        road.acceptLogin();
        road.socketService()->connect(GlobalVar::g_idCS, "127.0.0.1", 2);
        road.acceptGame();
    }

    // An accepted answer for a role with a head, at the level and with the experience given.
    static protocol::Channel2U_Login accepted(std::int32_t level = 1, std::int32_t exp = 0) {
        protocol::Channel2U_Login answer;
        // Zero means accepted; the refusal test overwrites it with an error code.
        answer.set_bret(0);
        answer.set_strname("Ann");
        answer.set_nuserlevel(level);
        answer.set_nexp(exp);
        answer.set_nheadid(1205);
        return answer;
    }

    // Runs the answer through the harness before reading the record, so the reference shows the
    // state the command left behind. Calling it again in a loop enters with a new answer over the
    // values of the previous one.
    vexar::PlayerVO& enter(const protocol::Channel2U_Login& answer) {
        road.answer(EnumProto::CHANEL2U_NMID_Login_ACK, answer);
        return road.player();
    }

    LoginHarness road;
};

TEST_F(LoginCSAckCMDTest, ARefusalClosesBothSocketsLeavesTheRecordAndItsOkLeadsBackToTheServerSelection) {
    // The name and the gold differ from those in the answer, "Ann" and 500, so a write made before
    // the refusal is noticed would show.
    road.player().name = "before";
    road.player().gold = 7;
    auto answer = accepted(3, 400);
    answer.set_bret(5);
    answer.set_ngold(500);
    // Leaves out the events of the start and the connecting, so the list below holds just what the
    // refusal raised.
    const auto mark = road.journal().size();
    enter(answer);

    // The error table's text in a message box, and neither the city nor the world boss.
    EXPECT_EQ(road.since(mark),
              (std::vector<std::string>{EnumEventType::REMOVE_WAIT.name(), EnumEventType::SHOW_ALERT.name()}));
    ASSERT_FALSE(road.alerts().empty());
    const auto& alert = road.alerts().back();
    EXPECT_EQ(alert.message, vexar::GlobalString::generateString(vexar::GlobalString::UNKNOWN_ERROR, 5))
        << "a code the error table lacks";
    const auto* ok = std::get_if<platform::DeferredEvent>(&alert.okEvtType);
    ASSERT_NE(ok, nullptr) << "a message box whose OK leads on";
    ASSERT_NE(ok->as(EnumEventType::QUIT_GAME), nullptr);
    // The flag is the opposite of the one in the lost-connection alert, whose OK raises the same
    // event with true.
    EXPECT_FALSE(*ok->as(EnumEventType::QUIT_GAME)) << "back to the server selection keeping the kit's login";
    EXPECT_EQ(road.player().name, "before");
    EXPECT_EQ(road.player().gold, 7);
    EXPECT_FALSE(road.socketService()->isConnectedSocket(GlobalVar::g_idLS));
    EXPECT_FALSE(road.socketService()->isConnectedSocket(GlobalVar::g_idCS));
}

TEST_F(LoginCSAckCMDTest, WithTheServerClockKnownTheBossRankingIsAskedBeforeTheBossState) {
    std::vector<std::string> asked;
    // Both listeners append to one list, so the order in which the two requests were raised can be
    // read from it.
    for (const auto* id : {&EnumProto::U2CHANEL_NMID_AttackWorldBoss_Rank, &EnumProto::U2CHANEL_NMID_WorldBossInfo}) {
        road.client.container()->dispatcher().addEventListener(
            id->name(), [&asked](const platform::Event& event) { asked.push_back(event.type); });
    }
    // The clock has to be set before the answer is handled, since the requests are made while the
    // command runs.
    GlobalVar::g_ServerTime = 1784073600;
    enter(accepted(20));
    EXPECT_EQ(asked, (std::vector<std::string>{"4399", "4468"}));
    EXPECT_FALSE(road.socketService()->isConnectedSocket(GlobalVar::g_idLS)) << "the login server left first";
}

TEST_F(LoginCSAckCMDTest, ExperienceIsCountedWithinTheLevelAndTheLastLevelNeverFills) {
    const auto levels = road.client.container()->find<vexar::PlayerExpConfig>();
    struct Case {
        std::int32_t level;
        std::int32_t exp;
        std::int32_t currExp;
        std::int32_t maxExp;
    };
    // The sample level table has a hundred rows, ending at 100, 250, 450, ..., 252450 and 257500.
    const Case cases[] = {
        {1, 40, 40, 100},
        {3, 400, 150, 200},
        {100, 257600, 5150, vexar::PlayerExpConfig::UNREACHABLE - 252450},
    };
    // These two rows are what the expected numbers are derived from. If the sample table changes,
    // the test stops here and not in a case that is hard to read.
    ASSERT_EQ(levels->getMaxExp(2), 250);
    ASSERT_EQ(levels->getMaxExp(99), 252450);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        const auto& player = enter(accepted(c.level, c.exp));
        EXPECT_EQ(player.currExp, c.currExp);
        EXPECT_EQ(player.maxExp, c.maxExp);
    }
}

TEST_F(LoginCSAckCMDTest, TheSignInDayRunsTo60ThenCyclesThrough31To60) {
    // Up to 60 the day is kept; beyond that it is 31 plus the remainder of (days - 61) divided by
    // 30. For 89 the remainder is 28, which gives 59; for 91 it is 0, which gives 31 again. Both
    // ends of the cycle are covered twice, at 61 and 91 and at 90 and 120.
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {0, 0}, {1, 1}, {60, 60}, {61, 31}, {89, 59}, {90, 60}, {91, 31}, {120, 60}, {121, 31},
    };
    for (const auto& [days, shown] : cases) {
        auto answer = accepted();
        answer.set_nsignupday(days);
        EXPECT_EQ(enter(answer).signupday, shown) << days;
    }
}

TEST_F(LoginCSAckCMDTest, OnlyTheTutorialsFirstStepIsSetBackToTheOpening) {
    // Step 1 is stored as 0, the value a role at step 0 already has; from 2 on the number is kept
    // as sent.
    for (const auto& [step, kept] : std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 0}, {1, 0}, {2, 2}, {76, 76}}) {
        auto answer = accepted();
        answer.set_nfreshtask(step);
        EXPECT_EQ(enter(answer).freshtask, kept) << step;
    }
}

TEST_F(LoginCSAckCMDTest, TheTechnologyLevelBecomesItsTableRowOrNone) {
    // The level with a row comes first on purpose of the check: 0 and 999 then have to clear the
    // row it left in the record, not just leave an empty one alone.
    for (const auto& [level, row] : std::vector<std::pair<std::int32_t, bool>>{{13, true}, {0, false}, {999, false}}) {
        auto answer = accepted();
        answer.set_ntechlv(level);
        const auto& tech = enter(answer).techVO;
        EXPECT_EQ(tech != nullptr, row) << level;
        // The check above does not end the test, so a missing row must not be dereferenced here.
        if (tech) {
            EXPECT_EQ(tech->id, level);
        }
    }
}

TEST_F(LoginCSAckCMDTest, TheSmeltingUsesAndTheirRecoveryTimeComeWithTheSnapshot) {
    // Both numbers are stored as sent. The second case also shows that a later answer replaces the
    // recovery time 0 of the first.
    for (const auto& [uses, recovery] : std::vector<std::pair<std::int32_t, std::int32_t>>{{15, 0}, {3, 1465776000}}) {
        auto answer = accepted();
        answer.set_ncomposecomponentcount(uses);
        answer.set_ncomposecomponentrevtime(recovery);
        const auto& player = enter(answer);
        EXPECT_EQ(player.smeltCount, uses) << uses;
        EXPECT_EQ(player.smeltRecoveryTime, recovery) << uses;
    }
}

} // namespace
} // namespace logintest
