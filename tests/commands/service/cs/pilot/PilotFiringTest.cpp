// Dismissing a pilot in the whole client: the request behind the wait window, the accepted answer
// taking the pilot and the pair it flew out of every list (troop places and training slots
// included), and a refused answer that only shows the error and changes nothing.
#include "PilotClient.h"

#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TrainingVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "protocol/pilot.pb.h"
#include "services/ids/PilotIds.h"

#include <gtest/gtest.h>

namespace pilottest {
namespace {

using Ids = std::vector<std::int32_t>;
using Events = std::vector<std::string>;
namespace EnumProto = vexar::EnumProto;

class PilotFiringTest : public PilotClient {
protected:
    // Three pilots in a known order, with the events and frames of the set-up discarded, so a test
    // sees only what its own steps cause.
    void SetUp() override {
        PilotClient::SetUp();
        // Sorted by rank: 1 (1205), 3 (1310), 2 (1001).
        receiveRoster({{.dbid = 1, .id = 1205}, {.dbid = 2, .id = 1001}, {.dbid = 3, .id = 1310}}, 1);
        events();
        sentFrames();
    }

    // Result 0 accepts the dismissal; any other number used here is an error code. The pilot is
    // named by database id, not by table id.
    void answer(std::int32_t result, std::int32_t pilotDbid) {
        protocol::Channel2U_FirePilot fired;
        fired.set_nret(result);
        fired.set_npilotdbid(pilotDbid);
        receive(4167, fired);
    }
};

TEST_F(PilotFiringTest, TheRequestSendsThePilotBehindTheWaitWindow) {
    raise(EnumProto::U2CHANEL_NMID_FirePilot, 3);

    // The request's own event comes first, under its message number, and the wait window follows.
    EXPECT_EQ(events(), (Events{"4166", "SHOW_WAIT"}));
    const auto frames = sentFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 4166);
    EXPECT_EQ(decoded<protocol::U2Channel_FirePilot>(frames[0]).npilotdbid(), 3);
}

TEST_F(PilotFiringTest, AnAcceptedAnswerRemovesThePilotAndThePairItFlewButKeepsTheMech) {
    // Two pairs with different pilots: only 106 is flown by the dismissed pilot 3, so 107 shows
    // that other pairs stay.
    pair(106, 9, 3);
    pair(107, 10, 2);
    // Counted after the pairs are built, since pair() adds mechs 9 and 10 if the player lacks
    // them.
    const std::size_t mechs = player->vexarVec.size();

    answer(0, 3);

    // The roster was 1, 3, 2; without 3 it reads 1, 2.
    EXPECT_EQ(pilotIds(), (Ids{1, 2})) << "the rest keeps its order";
    EXPECT_EQ(player->getVexarWithPilotByDBID(106), nullptr);
    EXPECT_NE(player->getVexarWithPilotByDBID(107), nullptr);
    EXPECT_NE(player->getVexarByDBID(9), nullptr) << "the mech stays the player's";
    EXPECT_EQ(player->vexarVec.size(), mechs);
    EXPECT_EQ(events(), (Events{"REMOVE_WAIT", "UPDATE_PILOT_LIST"}));
}

TEST_F(PilotFiringTest, ThePairLeavesItsTroopPlaceAndItsTrainingSlot) {
    // Pair 101 puts mech 1 and pilot 2 into troop 3 at position 1. Positions count from 1, so this
    // is troopVec3[0] below.
    const auto pairInTroop = pair(101, 1, 2, 3, 1);
    auto training = std::make_shared<vexar::TrainingVO>();
    training->bOpen = true;
    training->vexarWithPilot = pairInTroop;
    // Not zero, so that the reset of the end time can be seen below. The slot itself has to stay
    // open, as dismissing a pilot frees the slot but does not close it.
    training->endTime = 5000;
    // The model and the test share this object, so the checks after the answer read the slot as
    // the client left it.
    selfModel->vecTraining[0] = training;

    answer(0, 2);

    EXPECT_EQ(pilotIds(), (Ids{1, 3}));
    EXPECT_EQ(player->troopVec3[0], nullptr) << "no troop place keeps a pair that is gone";
    EXPECT_EQ(training->vexarWithPilot, nullptr) << "no training slot keeps a pair that is gone";
    EXPECT_EQ(training->endTime, 0);
    EXPECT_TRUE(training->bOpen);
}

TEST_F(PilotFiringTest, AnAnswerForAPilotNotListedStillRemovesItsPair) {
    // Pilot 42 is not in the roster, so the pair can be found only by the pilot id it stores. The
    // roster keeps its order 1, 3, 2, and the list update is raised all the same.
    pair(106, 9, 42);

    answer(0, 42);

    EXPECT_EQ(pilotIds(), (Ids{1, 3, 2}));
    EXPECT_EQ(player->getVexarWithPilotByDBID(106), nullptr);
    EXPECT_EQ(events(), (Events{"REMOVE_WAIT", "UPDATE_PILOT_LIST"}));
}

TEST_F(PilotFiringTest, ARefusedAnswerShowsTheErrorAndChangesNothing) {
    pair(106, 9, 3);

    // The answer names a pilot that is listed and flies a pair, so the result 17 alone is what
    // keeps both.
    answer(17, 3);

    EXPECT_EQ(pilotIds(), (Ids{1, 3, 2}));
    EXPECT_NE(player->getVexarWithPilotByDBID(106), nullptr);
    // The wait window closes on a refusal too, but no list update is raised.
    EXPECT_EQ(events(), (Events{"REMOVE_WAIT", "ERROR_CODE", "SHOW_ALERT"})) << "the error code's text";
}

} // namespace
} // namespace pilottest
