// The campaign's messages in the whole client, over the sample tables: each server message
// arrives as bytes on the game-server connection, is decoded and handled by its command, and
// changes the campaign model, the fight model and the player's record, with its events in order;
// each request goes out as the frame the server reads.
#include "commands/service/cs/battle/AllBattleCMD.h"
#include "enums/EnumBattleState.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "models/BattleModel.h"
#include "models/SelfModel.h"
#include "models/vo/AutoBattleAwardVO.h"
#include "models/vo/AutoFightBattleVO.h"
#include "models/vo/BattleChapterVO.h"
#include "models/vo/BattleFamilyVO.h"
#include "models/vo/BattleVO.h"
#include "models/vo/CrispVO.h"
#include "models/vo/EquipVO.h"
#include "models/vo/ItemVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Container.h"
#include "protocol/battle.pb.h"
#include "services/SocketService.h"
#include "services/ids/BattleIds.h"
#include "support/FakeSocket.h"
#include "support/client/GameServerMessages.h"

#include <algorithm>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace campaigntest {
namespace {

using vexar::BattleModel;
using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;
using vexar::GlobalVar;

// Plays the server's side of the campaign against a running client: stage lists, openings, energy,
// sweeps and their awards. Many tests start from loggedIn(), which sends a finished stage list,
// and then check the stage records, the order of events and the frames sent. A sweep takes two
// kinds of message, an accepted answer (4187) that starts the series and then an award (4188) for
// each round, which counts against that series. The event of a round award is not in this list, so
// the tests that need it add a listener of their own.
const std::vector<std::string> kHeard = {
    EnumEventType::ACTIVE_BATTLE.name(),  EnumEventType::UPDATE_BATTLE.name(),
    EnumEventType::SHOW_AUTOFIGHT.name(), EnumEventType::UPDATE_SELFINFO.name(),
    EnumEventType::SHOW_ALERT.name(),     EnumEventType::SHOW_WAIT.name(),
    EnumEventType::REMOVE_WAIT.name(),    EnumEventType::ERROR_CODE.name(),
};

// The returned record belongs to the message's list and is valid only while that message lives.
protocol::msgBattleInfo* stageInfo(protocol::Channel2U_AllBattle& part, std::int32_t id, std::int32_t state,
                                   std::int32_t stars, std::int32_t fights = 0) {
    auto* info = part.add_vbattleid();
    info->set_nbattleid(id);
    info->set_ebattlestate(state);
    info->set_nlastfighttime(1500000000);
    info->set_nlastawardtime(1500000100);
    info->set_ncomment(stars);
    info->set_bfight(fights);
    info->set_ndayreset(0);
    return info;
}

class CampaignMessagesTest : public testsupport::GameServerMessages {
protected:
    std::vector<std::string> heard() const override { return kHeard; }

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
        battleModel = client.container()->find<BattleModel>();
        ASSERT_NE(battleModel, nullptr);
    }

    // at() throws for a type that has no list, so an empty result means that the list exists and
    // holds nothing.
    std::vector<std::uint32_t> ids(std::int32_t type) const {
        std::vector<std::uint32_t> list;
        for (const auto& stage : battleModel->dictBattleInfo.at(type)) {
            list.push_back(stage->id);
        }
        return list;
    }

    // The player's stages as after a login: chapter 1 passed with its elite stage open.
    void loggedIn() {
        protocol::Channel2U_AllBattle all;
        // The fight counts matter later: stage 101 starts with 2, so a sweep of 3 gives 5, and
        // stage 102 starts with 10, which a count purchase brings down to 0.
        stageInfo(all, 101, vexar::EnumBattleState::battlestate_pass, 3, 2);
        stageInfo(all, 102, vexar::EnumBattleState::battlestate_pass, 2, 10);
        for (const std::int32_t id : {105, 106, 107, 108}) {
            stageInfo(all, id, vexar::EnumBattleState::battlestate_pass, 3);
        }
        stageInfo(all, 103, vexar::EnumBattleState::battlestate_active, 0);
        // Marks the list as complete; with 0 here the next list would be added to this one instead
        // of replacing it.
        all.set_bfinished(1);
        receive(4110, all);
        events();
    }

    std::shared_ptr<BattleModel> battleModel;
};

// The finished flag joins the parts: 0 keeps the list open for the next message and 1 closes it,
// so the third message begins a new list and the earlier stages are gone.
TEST_F(CampaignMessagesTest, AListInTwoPartsIsOneListAndTheNextListReplacesIt) {
    protocol::Channel2U_AllBattle first;
    // The pointer stays good after the next stageInfo call, because a repeated message field keeps
    // its records in place when it grows.
    const auto* info = stageInfo(first, 101, 2, 3, 4);
    stageInfo(first, 102, 1, 0);
    first.set_bfinished(0);
    receive(4110, first);
    protocol::Channel2U_AllBattle second;
    stageInfo(second, 9999, 2, 3);
    stageInfo(second, 103, 1, 0);
    stageInfo(second, 201, 1, 0);
    second.set_bfinished(1);
    receive(4110, second);

    EXPECT_EQ(ids(1), (std::vector<std::uint32_t>{101, 102, 201})) << "stage 9999 is no stage of the table";
    EXPECT_EQ(ids(2), (std::vector<std::uint32_t>{103}));
    EXPECT_TRUE(ids(3).empty());
    // These are the last positions in each list: three stages give 2 and a single one gives 0. An
    // empty list gives 0 too, so a 0 does not prove that a stage is there.
    EXPECT_EQ(battleModel->vecLastBattleIndex, (std::array<std::int32_t, 3>{2, 0, 0}));
    const auto stage = battleModel->getBattleInfoByID(101);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->state, 2);
    EXPECT_EQ(stage->comment, 3);
    EXPECT_EQ(stage->fightCount, 4);
    EXPECT_EQ(stage->lastfighttime, static_cast<std::int32_t>(info->nlastfighttime()));
    EXPECT_EQ(stage->lastawardtime, static_cast<std::int32_t>(info->nlastawardtime()));
    EXPECT_EQ(stage->name, "Halden Gate 1") << "the table row's fields, in English";
    EXPECT_EQ(stage->times, 30);
    EXPECT_TRUE(events().empty()) << "the list raises no event";

    protocol::Channel2U_AllBattle again;
    stageInfo(again, 301, 1, 0);
    again.set_bfinished(1);
    receive(4110, again);
    EXPECT_EQ(ids(1), (std::vector<std::uint32_t>{301}));
    EXPECT_TRUE(ids(2).empty());
    EXPECT_EQ(battleModel->vecLastBattleIndex, (std::array<std::int32_t, 3>{0, 0, 0}));
}

TEST_F(CampaignMessagesTest, OpenedStagesJoinTheirListsInOrderEachWithItsEvent) {
    loggedIn();
    std::vector<std::shared_ptr<vexar::BattleVO>> announced;
    const auto before = battleModel->getBattleFamily()[0];
    std::vector<std::shared_ptr<vexar::BattleFamilyVO>> families;
    // The listener fetches the family at the moment of each event, so it shows that the rebuild
    // comes before the announcement and happens for each stage. It refers to the locals above, and
    // the connection, declared after them, is destroyed before them.
    platform::ScopedConnection listening{client.container()->dispatcher().addEventListener(
        EnumEventType::ACTIVE_BATTLE, [&](const platform::Event& event) {
            announced.push_back(*event.as(EnumEventType::ACTIVE_BATTLE));
            families.push_back(battleModel->getBattleFamily()[0]);
        })};
    protocol::Channel2U_ActiveBattle opened;
    // Stage 202 travels in a field of its own and is not opened by it: neither of the lists
    // checked below contains it. The unknown id 4242 is skipped without an event.
    opened.set_nculbattleid(202);
    opened.add_vactiveids(203);
    opened.add_vactiveids(201);
    opened.add_vactiveids(4242);
    receive(4212, opened);

    EXPECT_EQ(events(), (std::vector<std::string>{"ACTIVE_BATTLE", "ACTIVE_BATTLE"}));
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced[0]->id, 203u);
    EXPECT_EQ(announced[1]->id, 201u);
    EXPECT_EQ(announced[1]->state, vexar::EnumBattleState::battlestate_active);
    ASSERT_EQ(families.size(), 2u);
    EXPECT_NE(families[0], before) << "rebuilt before each event";
    EXPECT_NE(families[1], families[0]) << "rebuilt before each event";
    EXPECT_EQ(ids(1), (std::vector<std::uint32_t>{101, 102, 105, 106, 107, 108, 201}));
    EXPECT_EQ(ids(2), (std::vector<std::uint32_t>{103, 203}));
    EXPECT_TRUE(battleModel->bActive);
    // When several stages open at once, the last one announced is kept as the new one.
    EXPECT_EQ(battleModel->newBattle, announced[1]);
    EXPECT_EQ(battleModel->getBattleFamily()[0]->vecChapter[0]->state, 1)
        << "chapter 1's elite stage has no star";
}

// The message names stage 202 but has no ids to open, so even bActive must stay false and the six
// stages of the first list remain.
TEST_F(CampaignMessagesTest, AnEmptyOpeningChangesNothing) {
    loggedIn();
    protocol::Channel2U_ActiveBattle opened;
    opened.set_nculbattleid(202);
    receive(4212, opened);

    EXPECT_TRUE(events().empty());
    EXPECT_FALSE(battleModel->bActive);
    EXPECT_EQ(ids(1).size(), 6u);
}

// The energy sent is the new total and not a change: 60 becomes 45, stays 45, then becomes 0.
// SHOW_ALERT is among the recorded events, so the comparison also proves that none was raised.
TEST_F(CampaignMessagesTest, TheEnergyPushSetsTheEnergyWithoutAnAlert) {
    player->currHP = 60;
    for (const std::int32_t energy : {45, 45, 0}) {
        protocol::Channel2U_UserEnergy push;
        push.set_nenergy(energy);
        receive(4236, push);
        EXPECT_EQ(player->currHP, energy);
        EXPECT_EQ(events(), (std::vector<std::string>{"UPDATE_SELFINFO"})) << "also when unchanged";
    }
}

TEST_F(CampaignMessagesTest, BuyingEnergyShowsTheGainAndCountsThePurchase) {
    client.container()->dispatcher().dispatch(EnumProto::U2CHANEL_NMID_BuyEnergy);
    const auto request = sentFrames();
    ASSERT_EQ(request.size(), 1u);
    EXPECT_EQ(request[0].id, 4261);
    EXPECT_TRUE(request[0].payload.empty());

    player->currHP = 60;
    player->nbuyenergycount = 3;
    events();
    protocol::Channel2U_BuyEnergy bought;
    bought.set_nret(0);
    // This is a total as well: 60 becomes 180 and not 240, which makes the gain 120.
    bought.set_nenergy(180);
    receive(4262, bought);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "SHOW_ALERT", "UPDATE_SELFINFO"}));
    EXPECT_EQ(player->currHP, 180);
    EXPECT_EQ(player->nbuyenergycount, 4);

    bought.set_nret(12);
    bought.set_nenergy(500);
    receive(4262, bought);
    // Only the first two events are compared here; others may follow the error code.
    EXPECT_TRUE(beganWith({"REMOVE_WAIT", "ERROR_CODE"}));
    EXPECT_EQ(player->currHP, 180);
    EXPECT_EQ(player->nbuyenergycount, 4);
}

TEST_F(CampaignMessagesTest, ACountPurchaseGivesTheStageAFreshDay) {
    loggedIn();
    // Starting from 2 shows that an accepted purchase counts the resets up to 3. The unknown stage
    // and the refusal further down must both leave that 3 alone.
    battleModel->getBattleInfoByID(102)->ndayreset = 2;
    raise(EnumProto::U2CHANEL_NMID_ResetHeroBattle, std::int32_t{102});
    const auto request = sentFrames();
    ASSERT_EQ(request.size(), 1u);
    EXPECT_EQ(request[0].id, 4259);
    EXPECT_EQ(decoded<protocol::U2Channel_ResetHeroBattle>(request[0]).nchapterid(), 102);
    EXPECT_EQ(events(), (std::vector<std::string>{"SHOW_WAIT"}));

    protocol::Channel2U_ResetHeroBattle answer;
    answer.set_nret(0);
    answer.set_nchapterid(102);
    receive(4260, answer);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "UPDATE_BATTLE"}));
    EXPECT_EQ(battleModel->getBattleInfoByID(102)->fightCount, 0);
    EXPECT_EQ(battleModel->getBattleInfoByID(102)->ndayreset, 3);

    answer.set_nchapterid(2501);
    receive(4260, answer);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT"}))
        << "a stage the player lacks changes nothing";
    answer.set_nret(7);
    answer.set_nchapterid(102);
    receive(4260, answer);
    EXPECT_TRUE(beganWith({"REMOVE_WAIT", "ERROR_CODE"}));
    EXPECT_EQ(battleModel->getBattleInfoByID(102)->ndayreset, 3);
}

// The answer, not the request, starts the series. The fight count goes from 2 to 5 at once,
// totalkillnum takes the 3 rounds, and killnum begins at 0, to be raised by the round awards.
// autoFightVec then holds the campaign's own stage record, not a copy.
TEST_F(CampaignMessagesTest, ASweepStartsItsSeriesAndOpensTheResult) {
    loggedIn();
    raise(EnumProto::U2CHANEL_NMID_AutoFightBattle, vexar::AutoFightBattleVO{101, 3});
    const auto request = sentFrames();
    ASSERT_EQ(request.size(), 1u);
    EXPECT_EQ(request[0].id, 4186);
    const auto sweep = decoded<protocol::U2Channel_AutoFightBattle>(request[0]);
    EXPECT_EQ(sweep.nbattleid(), 101);
    EXPECT_EQ(sweep.ncount(), 3);
    events();

    protocol::Channel2U_AutoFightBattle answer;
    answer.set_nret(0);
    answer.set_nbattleid(101);
    answer.set_ncount(3);
    receive(4187, answer);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "SHOW_AUTOFIGHT", "UPDATE_BATTLE"}));
    const auto stage = battleModel->getBattleInfoByID(101);
    EXPECT_EQ(stage->fightCount, 5);
    EXPECT_EQ(stage->killnum, 0);
    EXPECT_EQ(stage->totalkillnum, 3);
    EXPECT_EQ(battleModel->autoFightVec, (BattleModel::BattleList{stage}));

    // The refused answer still names stage 101 and 3 rounds, yet the fight count stays 5. Only the
    // series from before is dropped.
    answer.set_nret(9);
    receive(4187, answer);
    EXPECT_TRUE(beganWith({"REMOVE_WAIT", "ERROR_CODE"}));
    EXPECT_TRUE(battleModel->autoFightVec.empty()) << "emptied whatever the result";
    EXPECT_EQ(stage->fightCount, 5);
}

// Each drop has a count of 2, which the tests look for in the decoded rewards. With no drops the
// round is still a full award with experience and silver.
protocol::Channel2U_AutoBattleAward roundAward(std::int32_t stage, const std::vector<std::int32_t>& drops) {
    protocol::Channel2U_AutoBattleAward award;
    award.set_nbattleid(stage);
    award.set_naddexp(40);
    award.set_naddyueli(10);
    award.set_naddsilver(300);
    for (const std::int32_t id : drops) {
        auto* drop = award.add_vfallitems();
        drop->set_nitemid(id);
        drop->set_nnum(2);
        drop->set_nlevel(0);
    }
    return award;
}

TEST_F(CampaignMessagesTest, EachSweptRoundBringsItsAwardRecord) {
    loggedIn();
    protocol::Channel2U_AutoFightBattle answer;
    answer.set_nret(0);
    answer.set_nbattleid(101);
    answer.set_ncount(3);
    // The accepted sweep puts stage 101 into autoFightVec; the rounds below are counted on that
    // stage.
    receive(4187, answer);
    std::vector<std::shared_ptr<vexar::AutoBattleAwardVO>> awards;
    platform::ScopedConnection listening{client.container()->dispatcher().addEventListener(
        EnumEventType::UPDATE_AUTO_BATTLE_AWARD, [&](const platform::Event& event) {
            awards.push_back(*event.as(EnumEventType::UPDATE_AUTO_BATTLE_AWARD));
        })};
    // The drop id decides the kind of reward: 101 becomes a VexarVO, 1001 a PilotVO, 2001 an
    // EquipVO, 6101 a CrispVO and 3001 an ItemVO. The order is kept, and since 6998 is left out,
    // 3001 moves up to position 4.
    receive(4188, roundAward(101, {101, 1001, 2001, 6101, 6998, 3001}));
    receive(4188, roundAward(101, {}));
    receive(4188, roundAward(101, {3001}));

    ASSERT_EQ(awards.size(), 3u);
    EXPECT_EQ(battleModel->getBattleInfoByID(101)->killnum, 3);
    const auto& first = *awards[0];
    EXPECT_EQ(first.id, 101);
    EXPECT_EQ(first.battle, battleModel->getBattleInfoByID(101));
    EXPECT_EQ(first.exp, 40);
    EXPECT_EQ(first.yueli, 10);
    EXPECT_EQ(first.silver, 300);
    ASSERT_EQ(first.itemArr.size(), 5u) << "the unknown fragment 6998 is left out";
    const auto& mech = std::get<std::shared_ptr<vexar::VexarVO>>(first.itemArr[0]);
    EXPECT_EQ(mech->id, 101u);
    EXPECT_EQ(mech->count, 2);
    EXPECT_EQ(std::get<std::shared_ptr<vexar::PilotVO>>(first.itemArr[1])->count, 0)
        << "a pilot has no count";
    EXPECT_EQ(std::get<std::shared_ptr<vexar::EquipVO>>(first.itemArr[2])->count, 2);
    EXPECT_TRUE(std::holds_alternative<std::shared_ptr<vexar::CrispVO>>(first.itemArr[3]));
    EXPECT_EQ(std::get<std::shared_ptr<vexar::ItemVO>>(first.itemArr[4])->count, 2);
    EXPECT_TRUE(awards[1]->itemArr.empty());
    // The three rounds add none of the recorded events; these all come from the sweep's answer.
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "SHOW_AUTOFIGHT", "UPDATE_BATTLE"}));
}

// One unknown drop of these kinds voids the whole round, even though the known item 3001 stands
// before it: there is no event and no count. An unknown fragment such as 6998 in the test above
// costs only itself.
TEST_F(CampaignMessagesTest, ARoundAwardNamingAnUnknownRewardIsDropped) {
    loggedIn();
    bool heard = false;
    platform::ScopedConnection listening{client.container()->dispatcher().addEventListener(
        EnumEventType::UPDATE_AUTO_BATTLE_AWARD, [&](const platform::Event&) { heard = true; })};
    // Puts stage 102 into the running series by hand. Without a stage there, killnum would stay 0
    // whether or not the award was dropped.
    battleModel->autoFightVec.push_back(battleModel->getBattleInfoByID(102));
    for (const std::int32_t unknown : {999, 1998, 2999, 3999, 7000}) {
        receive(4188, roundAward(102, {3001, unknown}));
    }
    EXPECT_FALSE(heard);
    EXPECT_EQ(battleModel->getBattleInfoByID(102)->killnum, 0);
    EXPECT_TRUE(client.logged(platform::LogLevel::Error, "error_vex:999"));
    EXPECT_TRUE(client.logged(platform::LogLevel::Error, "error_item:7000"));
}

// Counting and showing are separate. A round counts on the swept stage 101 whatever stage the
// award names, while the award record points to the stage it names, or to null when the campaign
// lacks it. The awards for 2501 and 103 thus bring stage 101 to 2 and leave 103 at 0, and a
// listener has to be ready for a null stage.
TEST_F(CampaignMessagesTest, ARoundAwardOfAStageTheCampaignLacksIsShownWithoutItsStage) {
    loggedIn();
    protocol::Channel2U_AutoFightBattle answer;
    answer.set_nret(0);
    answer.set_nbattleid(101);
    answer.set_ncount(2);
    receive(4187, answer);
    std::vector<std::shared_ptr<vexar::AutoBattleAwardVO>> awards;
    platform::ScopedConnection listening{client.container()->dispatcher().addEventListener(
        EnumEventType::UPDATE_AUTO_BATTLE_AWARD, [&](const platform::Event& event) {
            awards.push_back(*event.as(EnumEventType::UPDATE_AUTO_BATTLE_AWARD));
        })};
    receive(4188, roundAward(2501, {3001}));
    receive(4188, roundAward(103, {3001}));
    EXPECT_TRUE(client.logged(platform::LogLevel::Warning, "no stage 2501"));
    ASSERT_EQ(awards.size(), 2u) << "each round has its row";
    EXPECT_EQ(awards[0]->id, 2501);
    EXPECT_EQ(awards[0]->battle, nullptr);
    EXPECT_EQ(awards[0]->silver, 300);
    EXPECT_EQ(awards[0]->itemArr.size(), 1u);
    EXPECT_EQ(awards[1]->battle, battleModel->getBattleInfoByID(103));
    EXPECT_EQ(battleModel->getBattleInfoByID(101)->killnum, 2) << "counted against the last accepted sweep only";
    EXPECT_EQ(battleModel->getBattleInfoByID(103)->killnum, 0);
}

TEST_F(CampaignMessagesTest, EnteringAStageSendsItsId) {
    // No stage list is loaded in this test, and the id still goes out as given.
    raise(EnumProto::U2CHANEL_NMID_EnterBattle, std::int32_t{305});
    const auto request = sentFrames();
    ASSERT_EQ(request.size(), 1u);
    EXPECT_EQ(request[0].id, 4112);
    EXPECT_EQ(decoded<protocol::U2Channel_EnterBattle>(request[0]).nbattleid(), 305);
    EXPECT_EQ(events(), (std::vector<std::string>{"SHOW_WAIT"}));
}

// startsNewList() is asked of the command class without an object, so its answer does not end with
// one account's data. If the quit left it false, the next account's first part would be taken as a
// continuation of the list that was cut off.
TEST_F(CampaignMessagesTest, ALoginAfterAQuitStartsWithAnEmptyList) {
    protocol::Channel2U_AllBattle cutOff;
    stageInfo(cutOff, 101, 2, 3);
    stageInfo(cutOff, 102, 2, 3);
    cutOff.set_bfinished(0);
    receive(4110, cutOff);
    battleModel->lastAttackBattleID = 102;
    ASSERT_FALSE(vexar::AllBattleCMD::startsNewList());

    raise(EnumEventType::QUIT_GAME, false);
    EXPECT_TRUE(vexar::AllBattleCMD::startsNewList());
    EXPECT_TRUE(ids(1).empty()) << "nothing of the previous account";
    EXPECT_EQ(battleModel->lastAttackBattleID, 1);

    // The next account's messages need a new connection, which has to be accepted and given a
    // client frame before the first list is sent.
    client.fakeSocketService()->connect(GlobalVar::g_idCS, "127.0.0.1", 2);
    gameSocket->acceptConnection();
    client.runFrame();
    protocol::Channel2U_AllBattle next;
    stageInfo(next, 201, 1, 0);
    next.set_bfinished(0);
    receive(4110, next);
    EXPECT_EQ(ids(1), (std::vector<std::uint32_t>{201}));
}

} // namespace
} // namespace campaigntest
