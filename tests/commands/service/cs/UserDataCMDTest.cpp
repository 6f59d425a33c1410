// The player-data push: what always changes, what waits for the end of a shown fight, the
// level's experience span, the help-troop positions the level opens, the knowledge toast and the
// events of a level-up with the mechs' pending level-ups.
#include "PushTest.h"
#include "models/FightModel.h"
#include "models/SelfModel.h"
#include "models/vo/FightResultVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TitleVO.h"
#include "models/vo/VexarVO.h"
#include "protocol/player.pb.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace pushtest {
namespace {

using Events = std::vector<std::string>;

class UserDataCMDTest : public PushTest {
protected:
    // The message repeats the player's level 19 and knowledge 500, so an unmodified push causes
    // neither a level-up nor a toast. Each test changes only the fields it is about.
    UserDataCMDTest() {
        player->level = 19;
        player->yueli = 500;
        player->troopVec3ActivePos = 0;
        data.set_nlevel(19);
        data.set_nexp(1850);
        data.set_nfriendpoint(7);
        data.set_nyueli(500);
        data.set_nhoner(40);
        data.set_ntitle(1);
        data.set_nstar(3);
        data.set_nprestige(9);
    }

    // Sends data as it stands at that moment, so a test can alter a field and push again.
    void push() { receive(4263, &data); }

    protocol::Channel2U_UserData data;
};

TEST_F(UserDataCMDTest, AppliesThePlayersDataAndTellsTheWindows) {
    push();
    EXPECT_EQ(player->star, 3);
    EXPECT_EQ(player->prestige, 9);
    ASSERT_TRUE(player->title);
    EXPECT_EQ(player->title->id, 1);
    EXPECT_EQ(player->level, 19);
    EXPECT_EQ(player->currExp, 50) << "1850 minus the 1800 at which level 18 ends";
    // Level 19 spans 1800 to 1900, hence 100.
    EXPECT_EQ(player->maxExp, 100);
    EXPECT_EQ(player->friendpoint, 7);
    EXPECT_EQ(player->honor, 40);
    EXPECT_EQ(takeEvents(), Events{"UPDATE_SELFINFO"}) << "same level, same knowledge";
}

TEST_F(UserDataCMDTest, UpdateSelfInfoCarriesThePlayerRecord) {
    std::shared_ptr<vexar::PlayerVO> carried;
    auto connection =
        container().dispatcher().addEventListener("UPDATE_SELFINFO", [&](const platform::Event& event) {
            if (const auto* record = event.dataAs<std::shared_ptr<vexar::PlayerVO>>()) {
                // Keeps the shared pointer itself, so the comparison below shows that the event
                // carries the player's own object and not an equal copy.
                carried = *record;
            }
        });
    push();
    EXPECT_EQ(carried, player);
}

TEST_F(UserDataCMDTest, ALevelUpRaisesTheMechsAndOpensTheLevelUpWindow) {
    // A mech with level-ups pending: its total of 65 is well past the 30 at which level 3 begins.
    // At level 2, which runs from 10 to 30, that reads as exp 55 of 20.
    auto mech = std::make_shared<vexar::VexarVO>();
    mech->quality = 1;
    mech->level = 2;
    mech->allLevelExp = 65;
    mech->exp = 55;
    mech->maxExp = 20;
    player->vexarVec = {mech};
    data.set_nlevel(20);
    data.set_nexp(1900);
    push();
    EXPECT_EQ(player->level, 20);
    // 1900 is exactly where level 19 ends, so level 20 starts with nothing.
    EXPECT_EQ(player->currExp, 0);
    EXPECT_EQ(player->troopVec3ActivePos, 1) << "level 20 opens the first help position";
    // The total of 65 passes 30 and 60 but not 100, which gives level 4. What remains is 65 - 60 =
    // 5, of a span of 100 - 60 = 40.
    EXPECT_EQ(mech->level, 4) << "levels 3 and 4, below the player's level 20, until the span is not filled";
    EXPECT_EQ(mech->exp, 5);
    EXPECT_EQ(mech->maxExp, 40);
    // The window gets the level the player had before, 19, so that value has to be kept before the
    // new one is written.
    EXPECT_EQ(takeEvents(),
              (Events{"UPDATE_SELFINFO", "SHOW_VIEWUPGRADE 19", "UPDATE_BATTLE", "UPDATE_VEXAR_LIST"}));
}

TEST_F(UserDataCMDTest, KnowledgeChangesAreToastedBeforeTheUpdate) {
    data.set_nyueli(470);
    push();
    EXPECT_EQ(player->yueli, 470);
    EXPECT_EQ(takeEvents(), (Events{"SHOW_ALERT Knowledge-30", "UPDATE_SELFINFO"}));
}

// The message differs from the player in nearly everything, so each field that stays put shows it
// was held back. The help positions do follow level 30 even though the player's own level remains
// 19.
TEST_F(UserDataCMDTest, WhileAFightResultIsShownOnlyStarsPrestigeAndHelpPositionsChange) {
    fightModel->fightResult = std::make_shared<vexar::FightResultVO>();
    data.set_nlevel(30);
    data.set_nyueli(999);
    push();
    EXPECT_EQ(player->star, 3);
    EXPECT_EQ(player->prestige, 9);
    EXPECT_EQ(player->troopVec3ActivePos, 2);
    EXPECT_EQ(player->level, 19);
    EXPECT_EQ(player->yueli, 500);
    EXPECT_EQ(player->title, nullptr);
    EXPECT_EQ(player->friendpoint, 0);
    EXPECT_EQ(player->honor, 0);
    EXPECT_EQ(player->currExp, 0);
    EXPECT_TRUE(takeEvents().empty());
}

// A level can raise the number of open positions but not lower it. Level 30 lifts 1 to 2 and level
// 55 opens 4, while 6 open at level 50 and 5 open at level 10 stay as they are.
TEST_F(UserDataCMDTest, TheLevelOpensHelpPositionsUnlessPositionsWereBought) {
    struct Case {
        std::int32_t open;
        std::int32_t level;
        std::int32_t expected;
    };
    for (const Case c :
         {Case{1, 30, 2}, Case{0, 19, 0}, Case{0, 55, 4}, Case{6, 50, 6}, Case{5, 10, 5}, Case{3, 40, 3}}) {
        // Set again for each case, because the same player goes through all of them and would
        // otherwise keep the count of the case before.
        player->troopVec3ActivePos = c.open;
        data.set_nlevel(c.level);
        push();
        EXPECT_EQ(player->troopVec3ActivePos, c.expected) << c.open << " open at level " << c.level;
    }
}

TEST_F(UserDataCMDTest, AtAndPastTheLastLevelTheSpanIsUnbounded) {
    data.set_nlevel(60);
    data.set_nexp(6000);
    // Level 59 ends at 5900, so 6000 leaves 100 within level 60. With no next threshold, the
    // largest int takes its place, less the same 5900.
    push();
    EXPECT_EQ(player->currExp, 100);
    EXPECT_EQ(player->maxExp, 2147483647 - 5900);
    // Level 0 has no row and no earlier level to subtract, so the whole 5 counts as current
    // experience and the span is 0.
    data.set_nlevel(0);
    data.set_nexp(5);
    push();
    EXPECT_EQ(player->currExp, 5);
    EXPECT_EQ(player->maxExp, 0);
}

TEST_F(UserDataCMDTest, ATitleTheTableLacksLeavesThePlayerWithoutTitle) {
    // A title is put in place first, so the null afterwards proves that the push removed it and
    // not that the player never had one.
    player->title = std::make_shared<vexar::TitleVO>();
    data.set_ntitle(77);
    push();
    EXPECT_EQ(player->title, nullptr);
}

TEST_F(UserDataCMDTest, AnEventWithoutTheMessageChangesNothing) {
    testsupport::LogCapture log;
    // Raised without a payload and past receive(), which would insist on a message. Star would be
    // 3 if the fixture's data had been applied.
    container().dispatcher().dispatch("4263");
    EXPECT_EQ(player->star, 0);
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "UserDataCMD: event 4263 carries no data"));
}

} // namespace
} // namespace pushtest
