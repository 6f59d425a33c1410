// Seating a pilot in a mech and taking the pair apart in the whole client: the requests' bytes,
// the pair updated in place or added with its pilot and full HP, the batch count that holds the
// re-sort back and its reset at a new login, and refused answers that change nothing.
#include "support/client/MechClient.h"

#include "commands/service/cs/vexar/ComposeVexarAckCMD.h"
#include "enums/EnumEventType.h"
#include "global/NewLoginHooks.h"
#include "models/SelfModel.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/SkillBaseVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Container.h"
#include "protocol/vexarcompose.pb.h"
#include "services/ids/VexarComposeIds.h"
#include "uis/common/ComposeVexarParam.h"

#include <gtest/gtest.h>

namespace mechtest {
namespace {

using vexar::ComposeVexarAckCMD;
using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;

// Builds the server's answer to seating a pilot. A pilot of 0 means the pair has none, and any ret
// other than 0 is a refusal. State 2 and time 1000 are fixed so that a test can recognise them in
// the updated pair.
protocol::Channel2U_ComposeVexar composed(std::int32_t pair, std::int32_t mech, std::int32_t pilot, std::int32_t ret = 0) {
    protocol::Channel2U_ComposeVexar answer;
    answer.set_nret(ret);
    auto* record = answer.mutable_tvexar();
    record->set_ndbid(pair);
    record->set_npilotdbid(pilot);
    record->set_norganismdbid(mech);
    record->set_estate(2);
    record->set_epos(0);
    record->set_nstatetime(1000);
    record->set_nendtime(0);
    record->set_ntrainmode(0);
    record->set_ntroopid(0);
    return answer;
}

// Starts every test with three owned mechs, one free pilot with id 7, no pairs and no recorded
// events.
class PilotIntoMechTest : public MechClient {
protected:
    void SetUp() override {
        client.hear({EnumEventType::SHOW_WAIT.name(), EnumEventType::REMOVE_WAIT.name(), EnumEventType::ERROR_CODE.name(),
                     EnumEventType::NEXT_GUIDE.name(), EnumEventType::UPDATE_PILOT_LIST.name(),
                     EnumEventType::REMOVE_ALLPILOT.name(), EnumEventType::SHOW_ZHANLIEFFECT.name(),
                     EnumEventType::UPDATE_VEXAR.name(), EnumEventType::UPDATE_VEXAR_LIST.name()});
        MechClient::SetUp();
        // The batch count is static and outlives a test: the refusal test leaves it at 2, which
        // would hold back the re-sort in a later one. Running the login hooks sets it to 0.
        vexar::NewLoginHooks::runAll();
        receivePage({{.dbid = 1, .id = 101, .level = 10}, {.dbid = 2, .id = 103, .quality = 5, .level = 30},
                     {.dbid = 3, .id = 104}},
                    1);
        auto pilot = std::make_shared<vexar::PilotVO>();
        pilot->dbid = 7;
        pilot->name = "Kestrel";
        player->pilotVec.push_back(pilot);
        events();
    }

    // Puts a pair without a pilot into the player's pair list and into the main troop. Positions
    // count from 1, so position 3 is found at troopVec1[2]. The mech has to be owned already, or
    // the pair's mech stays null.
    std::shared_ptr<vexar::VexarWithPilotVO> placedPair(std::uint32_t dbid, std::uint32_t mech, std::int32_t pos) {
        auto pair = std::make_shared<vexar::VexarWithPilotVO>();
        pair->dbID = dbid;
        pair->vexarDBID = mech;
        pair->vexar = player->getVexarByDBID(mech);
        pair->troopID = vexar::VexarWithPilotVO::MAIN_TROOP;
        pair->pos = pos;
        player->vexarWithPilotVec.push_back(pair);
        player->placeInTroop(pair);
        return pair;
    }
};

TEST_F(PilotIntoMechTest, TheComposeRequestGoesOutBehindTheWaitWindow) {
    // The parameter takes the mech first, but the message carries the pilot first. Zigzag doubles
    // a positive number, so pilot 7 becomes 14 (0x0E) after tag 0x08, and mech 5 becomes 10 (0x0A)
    // after tag 0x10.
    client.container()->dispatcher().dispatch(EnumProto::U2CHANEL_NMID_ComposeVexar, vexar::ComposeVexarParam{5, 7});
    const auto compose = sent();
    ASSERT_EQ(compose.size(), 1u);
    EXPECT_EQ(compose[0].id, 4124);
    EXPECT_EQ(compose[0].payload, (std::vector<std::uint8_t>{0x08, 0x0E, 0x10, 0x0A})) << "pilot 7, mech 5, zigzagged";
    EXPECT_EQ(events(), (std::vector<std::string>{"SHOW_WAIT"}));
}

TEST_F(PilotIntoMechTest, TheSplitRequestNamesThePair) {
    client.container()->dispatcher().dispatch(EnumProto::U2CHANEL_NMID_SplitVexar, std::uint32_t{40});
    const auto split = sent();
    ASSERT_EQ(split.size(), 1u);
    EXPECT_EQ(split[0].id, 4126);
    // Zigzagged, 40 becomes 80, which is 0x50.
    EXPECT_EQ(split[0].payload, (std::vector<std::uint8_t>{0x08, 0x50})) << "the pair 40";
    EXPECT_EQ(events(), (std::vector<std::string>{"SHOW_WAIT"}));
}

TEST_F(PilotIntoMechTest, AnAnswerUpdatesTheTroopsPairInPlaceAndShowsThePowerBefore) {
    const auto pair = placedPair(40, 1, 3);
    // Read before the answer comes, since the pilot and the values set with it may change the
    // troop's power.
    const std::int32_t before = player->getTroopPower();
    std::vector<std::int32_t> shown;
    // The recorded events give names alone, so a listener of its own collects the number the event
    // carries.
    client.container()->dispatcher().addEventListener(EnumEventType::SHOW_ZHANLIEFFECT.name(), [&](const platform::Event& event) {
        shown.push_back(*event.as(EnumEventType::SHOW_ZHANLIEFFECT));
    });

    receive(4125, composed(40, 1, 7));

    EXPECT_EQ(player->troopVec1[2], pair) << "the same record, in its troop";
    EXPECT_EQ(pair->pilotDBID, 7u);
    ASSERT_TRUE(pair->pilot);
    EXPECT_EQ(pair->pilot->name, "Kestrel");
    EXPECT_EQ(pair->state, 2);
    EXPECT_DOUBLE_EQ(pair->startTime, 1000);
    const auto& mech = *player->getVexarByDBID(1);
    // The sum of base HP and level times growth is cut to a whole number, not rounded. Mech 1 is
    // at level 10, so ten times its growth is added.
    EXPECT_EQ(pair->maxHP, static_cast<std::int32_t>(mech.baseMaxHP + mech.level * mech.hpGrowth));
    EXPECT_EQ(pair->currHP, pair->maxHP);
    EXPECT_EQ(pair->currSP, 0);
    EXPECT_EQ(pair->maxSP, mech.skill->maxSP);
    EXPECT_EQ(player->vexarWithPilotVec.size(), 1u);
    // The power effect comes last, after the lists have been told to refresh.
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "UPDATE_PILOT_LIST", "REMOVE_ALLPILOT", "NEXT_GUIDE",
                                                  "SHOW_ZHANLIEFFECT"}));
    EXPECT_EQ(shown, std::vector<std::int32_t>{before}) << "the power before the change";
}

TEST_F(PilotIntoMechTest, ANewPairWithoutAPilotGetsTheDefaultPilotAndMovesNoTutorial) {
    // No pair 41 exists, so the answer adds one. It belongs to no troop and names no pilot, and
    // neither the power effect nor the tutorial event follows.
    receive(4125, composed(41, 3, 0));
    ASSERT_EQ(player->vexarWithPilotVec.size(), 1u);
    const auto& pair = player->vexarWithPilotVec[0];
    EXPECT_EQ(pair->dbID, 41u);
    ASSERT_TRUE(pair->pilot);
    EXPECT_EQ(pair->pilot->id, 1999) << "the default pilot";
    EXPECT_EQ(pair->maxSP, 0) << "a mech without a skill";
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "UPDATE_PILOT_LIST", "REMOVE_ALLPILOT"}));

    // An answer naming a mech that is not owned still adds its pair, with a null mech and 0 HP.
    // Code that walks the pairs must check the mech before using it.
    receive(4125, composed(42, 99, 7));
    EXPECT_EQ(player->vexarWithPilotVec.back()->vexar, nullptr) << "a mech the player does not own";
    EXPECT_EQ(player->vexarWithPilotVec.back()->maxHP, 0);
}

TEST_F(PilotIntoMechTest, ARefusedAnswerChangesNothingAndMovesTheTutorialOn) {
    const auto pair = placedPair(40, 1, 3);
    // A count above 0 makes a wrong countdown visible: had the refusal been counted, 1 would be
    // left.
    ComposeVexarAckCMD::s_count() = 2;
    receive(4125, composed(40, 1, 7, 12));
    EXPECT_EQ(pair->pilotDBID, 0u);
    EXPECT_EQ(pair->pilot, nullptr);
    EXPECT_EQ(ComposeVexarAckCMD::s_count(), 2) << "a refused answer counts for nothing";
    // The tutorial moves on even after a refusal, and before the error is announced.
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "NEXT_GUIDE", "ERROR_CODE"}));
}

TEST_F(PilotIntoMechTest, ABatchReSortsOnceItsLastAnswerHasComeAndANewLoginForgetsTheBatch) {
    // The order as the page sorted it, kept as the expected result of the later sorts.
    const std::vector<std::uint32_t> listed = mechIds();
    ComposeVexarAckCMD::s_count() = 2;
    // Swapping the first and third mech puts the list out of order, so that a sort, or its
    // absence, can be seen.
    std::swap(player->vexarVec[0], player->vexarVec[2]);
    const std::vector<std::uint32_t> shuffled = mechIds();
    // The count goes from 2 to 1, so the list is left as it is. The next answer brings it to 0 and
    // sorts.
    receive(4125, composed(41, 3, 0));
    EXPECT_EQ(mechIds(), shuffled) << "one more answer to come";
    receive(4125, composed(42, 1, 0));
    EXPECT_EQ(mechIds(), listed) << "the last answer of the batch sorts";

    // Stands for a batch cut off by a new login. With 10 still outstanding, the single answer
    // below would not sort; from 0 it does.
    ComposeVexarAckCMD::s_count() = 10;
    vexar::NewLoginHooks::runAll();
    EXPECT_EQ(ComposeVexarAckCMD::s_count(), 0);
    std::swap(player->vexarVec[0], player->vexarVec[2]);
    receive(4125, composed(43, 2, 0));
    EXPECT_EQ(mechIds(), listed) << "after a new login every answer sorts";
}

TEST_F(PilotIntoMechTest, ASplitRemovesOnlyThePairAndIgnoresOneItDoesNotHold) {
    placedPair(40, 1, 3);
    protocol::Channel2U_SplitVexar split;
    // Success for a pair the player does not hold: the wait window closes, and no refresh event is
    // sent because nothing changed.
    split.set_nret(0);
    split.set_nvexardbid(99);
    receive(4127, split);
    EXPECT_EQ(player->vexarWithPilotVec.size(), 1u);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT"}));

    // Now the pair is held but the split is refused, so the pair has to stay.
    split.set_nret(3);
    split.set_nvexardbid(40);
    receive(4127, split);
    EXPECT_EQ(player->vexarWithPilotVec.size(), 1u);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "ERROR_CODE"}));

    // The same message is sent again with only the result changed. It still names pair 40, which
    // shows that the result alone decided the refusal.
    split.set_nret(0);
    receive(4127, split);
    EXPECT_TRUE(player->vexarWithPilotVec.empty());
    EXPECT_TRUE(player->getVexarByDBID(1)) << "the mech stays owned";
    EXPECT_FALSE(player->getPilotByDBID(7) == nullptr) << "the pilot stays owned";
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "UPDATE_VEXAR", "UPDATE_VEXAR_LIST", "REMOVE_ALLPILOT"}));
}

} // namespace
} // namespace mechtest
