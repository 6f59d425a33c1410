// The pilot roster as the game server pushes it: parts collected until the last one, which
// replaces the list whole and sorts it; single new pilots appended and sorted in; the fields each
// push sets; and nothing of a half-received roster crossing into the next login.
#include "PilotClient.h"

#include "commands/service/cs/pilot/AllPilotCMD.h"
#include "enums/EnumEventType.h"
#include "global/NewLoginHooks.h"
#include "models/SelfModel.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TalentVO.h"
#include "protocol/pilot.pb.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace pilottest {
namespace {

using Ids = std::vector<std::int32_t>;

// Adds the single-pilot push to the roster helpers of PilotClient. In receiveRoster the second
// argument tells whether the part is the last: 0 leaves the collection open, 1 completes it.
class RosterPushTest : public PilotClient {
protected:
    void receiveAdded(const Pilot& pilot) {
        protocol::Channel2U_AddPilot push;
        fill(*push.mutable_tpilot(), pilot);
        receive(4201, push);
    }
};

// Sample ranks: 1101 is 1, 1001 and 1314 are 2, 1310 and 1408 are 3, 1205 and 1409 are 4, 1312 is 5.
TEST_F(RosterPushTest, PartsAreCollectedAndTheLastReplacesTheListSortedByRank) {
    receiveRoster({{.dbid = 9, .id = 1001}}, 1);
    ASSERT_EQ(pilotIds(), (Ids{9}));
    // Holding the shared pointer keeps the old record alive after the list is replaced, so the
    // later comparison can't be fooled by a new record placed at the same address.
    const auto old = player->pilotVec.front();

    receiveRoster({{.dbid = 1, .id = 1001}, {.dbid = 2, .id = 1312}}, 0);
    receiveRoster({{.dbid = 3, .id = 1101}}, 0);
    EXPECT_EQ(pilotIds(), (Ids{9})) << "until the last part the windows see the previous roster";
    EXPECT_TRUE(vexar::AllPilotCMD::isCollecting());

    // The three open parts add up to 2 + 1 + 2 = 5 pilots, and the earlier list of one pilot isn't
    // counted in.
    receiveRoster({{.dbid = 4, .id = 1310}, {.dbid = 9, .id = 1001}}, 1);
    const auto ids = pilotIds();
    ASSERT_EQ(ids.size(), 5u);
    // By dbid the ranks are 2 for 1 and 9, 5 for 2, 1 for 3 and 3 for 4, so the order is 2, 4,
    // then 1 and 9, then 3. The order inside the tie is left open.
    EXPECT_EQ(ids.front(), 2) << "the rank-5 pilot leads";
    EXPECT_EQ(ids[1], 4);
    EXPECT_EQ(ids.back(), 3) << "the rank-1 pilot comes last";
    EXPECT_NE(player->getPilotByDBID(9), old) << "a repeated dbid is a new record, never merged";
    EXPECT_FALSE(vexar::AllPilotCMD::isCollecting());
    EXPECT_TRUE(events().empty()) << "a roster raises nothing";
}

TEST_F(RosterPushTest, MainTroopPilotsLeadWhateverTheirRank) {
    receiveRoster({{.dbid = 1, .id = 1101}, {.dbid = 2, .id = 1312}, {.dbid = 3, .id = 1001}}, 1);
    // The pair is made after the roster was sorted, so the list has to be sorted again before the
    // main-troop pilot can lead.
    pair(101, 11, 1, 1, 2);
    selfModel->sortPilot();
    // Pilot 1 has the lowest rank, 1, and still stands before the ranks 5 and 2.
    ASSERT_EQ(pilotIds(), (Ids{1, 2, 3}));

    receiveAdded({.dbid = 4, .id = 1409});
    const auto ids = pilotIds();
    EXPECT_EQ(ids, (Ids{1, 2, 4, 3})) << "the main-troop pilot first, then the ranks 5, 4 (the added pilot) and 2";
    // Nothing in this test has read the events before, so the single entry also shows that the
    // roster and the sort by hand raised none that are heard.
    EXPECT_EQ(events(), (std::vector<std::string>{"UPDATE_PILOT_LIST"})) << "once per add push";
}

TEST_F(RosterPushTest, AnEmptyLastPartEmptiesTheList) {
    receiveRoster({{.dbid = 1, .id = 1001}}, 1);
    // A last part with no pilots still counts as a complete roster: the list is replaced by
    // nothing instead of being kept.
    receiveRoster({}, 1);
    EXPECT_TRUE(player->pilotVec.empty());
}

TEST_F(RosterPushTest, TheRosterKeepsPendingWashAndLockAndTheAddPushDropsThem) {
    // 0xFFFFFFF0 is 4294967280; read as a signed 32-bit number it is 4294967280 - 4294967296 =
    // -16.
    receiveRoster({{.dbid = 1, .id = 1205, .wash = 7, .pendingWash = 3, .lock = 1, .lockEnd = 0xFFFFFFF0u}}, 1);
    // The add push carries non-zero pending wash and lock values too, so the zeros expected below
    // come from the handler and not from the sample.
    receiveAdded({.dbid = 2, .id = 1205, .wash = 5, .pendingWash = 4, .lock = 1, .lockEnd = 99});

    const auto rostered = player->getPilotByDBID(1);
    ASSERT_NE(rostered, nullptr);
    EXPECT_EQ(rostered->name, "Lina");
    EXPECT_EQ(rostered->pilotRank, 4);
    EXPECT_EQ(rostered->washFight, 7);
    EXPECT_EQ(rostered->washShot, 7);
    EXPECT_EQ(rostered->washAgile, 7);
    EXPECT_EQ(rostered->nprewashfight, 3);
    EXPECT_EQ(rostered->nprewashshot, 3);
    EXPECT_EQ(rostered->nprewashagile, 3);
    EXPECT_EQ(rostered->lock, 1);
    EXPECT_EQ(rostered->locktime, -16) << "the unsigned end time is kept bit for bit";

    const auto added = player->getPilotByDBID(2);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->washFight, 5);
    EXPECT_EQ(added->nprewashfight + added->nprewashshot + added->nprewashagile, 0);
    EXPECT_EQ(added->lock, 0);
    EXPECT_EQ(added->locktime, 0);
}

TEST_F(RosterPushTest, APilotTheTableLacksIsReportedAndLeftOutAndUnknownTalentsAreDropped) {
    testsupport::LogCapture log;
    receiveRoster({{.dbid = 1, .id = 4242}, {.dbid = 2, .id = 1001, .talents = {30201, 99999, 30101}}}, 1);

    EXPECT_EQ(pilotIds(), (Ids{2})) << "no pilot built on no configuration";
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "4242"));
    const auto talented = player->getPilotByDBID(2);
    ASSERT_NE(talented, nullptr);
    // The talents keep the order of the message, 30201 before 30101, with the unknown one between
    // them closed up.
    ASSERT_EQ(talented->vecTalent.size(), 2u);
    EXPECT_EQ(talented->vecTalent[0]->id, 30201);
    EXPECT_EQ(talented->vecTalent[1]->id, 30101);

    log.clear();
    // Reads and discards what the roster left, so the checks below see the add push alone.
    events();
    receiveAdded({.dbid = 3, .id = 4343});
    EXPECT_EQ(pilotIds(), (Ids{2}));
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "4343"));
    EXPECT_TRUE(events().empty()) << "nothing changed, nothing to redraw";
}

TEST_F(RosterPushTest, ANewLoginDropsAHalfReceivedRoster) {
    receiveRoster({{.dbid = 1, .id = 1001}}, 0);
    ASSERT_TRUE(vexar::AllPilotCMD::isCollecting());

    vexar::NewLoginHooks::runAll();
    EXPECT_FALSE(vexar::AllPilotCMD::isCollecting());
    // Had the open part survived the login, this last part would have completed it and the list
    // would hold pilots 1 and 2.
    receiveRoster({{.dbid = 2, .id = 1001}}, 1);
    EXPECT_EQ(pilotIds(), (Ids{2}));
}

TEST_F(RosterPushTest, QuittingKeepsNothingOfTheAccountsPilots) {
    receiveRoster({{.dbid = 1, .id = 1001}}, 1);
    // Leaves a finished list and an open collection side by side, so quitting has to clear both.
    receiveRoster({{.dbid = 2, .id = 1001}}, 0);
    // A null entry is enough, since the list is checked for being empty and its entries aren't
    // read.
    selfModel->vecRecruit.push_back(nullptr);

    raise(vexar::EnumEventType::QUIT_GAME, false);
    EXPECT_TRUE(player->pilotVec.empty());
    EXPECT_TRUE(selfModel->vecRecruit.empty());
    EXPECT_FALSE(vexar::AllPilotCMD::isCollecting()) << "the per-login reset drops the half-received roster";
}

} // namespace
} // namespace pilottest
