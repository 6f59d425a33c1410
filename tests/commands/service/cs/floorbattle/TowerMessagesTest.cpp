// The tower's messages in the whole client, each arriving as bytes on the game-server connection
// or raised as the tower window raises it: the requests' bytes, the tower state they keep, the
// floor fight's replay, and the awards of a won floor and of an auto-climb.
#include "common/ClimbFloorReqVO.h"
#include "enums/EnumEventType.h"
#include "enums/EnumFightType.h"
#include "enums/EnumGiftType.h"
#include "global/GlobalVar.h"
#include "models/BattleModel.h"
#include "models/FightModel.h"
#include "models/PingModel.h"
#include "models/SelfModel.h"
#include "models/vo/ClimbFloorDataVO.h"
#include "models/vo/FightResultVO.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Container.h"
#include "platform/display/Sprite.h"
#include "platform/signal/Connection.h"
#include "protocol/battle.pb.h"
#include "protocol/fight.pb.h"
#include "protocol/floorbattle.pb.h"
#include "services/ids/FloorBattleIds.h"
#include "support/LogCapture.h"
#include "support/client/FightMessages.h"
#include "support/client/GameServerMessages.h"
#include "tqfw/util/TimerManager.h"
#include "uis/common/ViewGiftParam.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace towertest {
namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;
using vexar::GlobalVar;

// The events that events() reports. The floor data request is listed, under the name "4436",
// because the quitting test counts it: unless it were heard, a count of 0 would prove nothing.
const std::vector<std::string> kHeard = {
    EnumEventType::SHOW_WAIT.name(),          EnumEventType::REMOVE_WAIT.name(),
    EnumEventType::ERROR_CODE.name(),         EnumEventType::LOADGROUP.name(),
    EnumEventType::UPDATE_FLOORDATA.name(),   EnumEventType::UPDATE_FIGHTRESULT.name(),
    EnumEventType::SHOW_VIEWGIFT.name(),      EnumProto::U2CHANEL_NMID_ReqFloorData.name(),
};

// Most tests first call floorData() to give the client a tower, and those that replay a fight also
// call preview() to bring its enemy. Both drop the events they cause, so the next events() shows
// only the step under test.
class TowerMessagesTest : public testsupport::GameServerMessages {
protected:
    std::vector<std::string> heard() const override { return kHeard; }

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
        battles = client.container()->find<vexar::BattleModel>();
        fight = client.container()->find<vexar::FightModel>();
        ping = client.container()->find<vexar::PingModel>();
        testsupport::placeOwnFighter(*player);
        // Keeps the gifts of the last award window raised, as the recorded events give only names
        // and not what they carry.
        listeners += client.container()->dispatcher().addEventListener(
            EnumEventType::SHOW_VIEWGIFT.name(),
            [this](const platform::Event& event) { shownGifts = event.as(EnumEventType::SHOW_VIEWGIFT)->gift; });
    }
    // The view cache is global, so windows added by cache() would otherwise still be there in the
    // next test.
    void TearDown() override { GlobalVar::g_Views.clear(); }

    // The tower on floor 12 of 20, with two tries and an award collected, not climbing.
    void floorData(std::int32_t mode = 1, std::int32_t award = 1) {
        protocol::Channel2U_ClimbFloorData data;
        data.set_nculfloor(12);
        data.set_nmaxfloor(20);
        data.set_nstopfloor(9);
        data.set_nresetremain(1);
        data.set_ntryremain(2);
        data.set_nmode(mode);
        // A begin time is sent only with mode 0, the running auto-climb; in the other modes it is
        // 0.
        data.set_nautobegintime(mode == 0 ? 1000 : 0);
        data.set_baward(award);
        data.set_nautobeginfloor(4);
        data.set_nbuytrycount(3);
        receive(4437, data);
        events();
    }
    // Builds the answer to a climb. An enter result of 0 means accepted. Mode 1 is a fought floor,
    // whose fight result is 0 for a win, 1 for a loss and 2 for a draw; mode 0 starts the
    // auto-climb. One opening hit is added whatever the mode, so a fight has something to replay.
    static protocol::Channel2U_ClimbFloor climb(std::int32_t enterResult, std::int32_t mode, std::int32_t fightResult,
                                                std::int32_t floor) {
        protocol::Channel2U_ClimbFloor answer;
        answer.set_nenterret(enterResult);
        answer.set_nfightret(fightResult);
        answer.set_nmode(mode);
        answer.set_nfloorid(floor);
        testsupport::addOpeningHit(*answer.mutable_vframes());
        return answer;
    }
    // Delivers the enemy that a following fight is replayed against. Its power of 5000 matters to
    // the award test, which expects to find it set to 0.
    void preview() {
        protocol::Channel2U_PKEnemy enemy;
        enemy.set_nenemydbid(9001);
        enemy.set_strname("Warden");
        enemy.set_nlevel(30);
        enemy.set_npower(5000);
        testsupport::addEnemyMech(*enemy.mutable_vvexars());
        receive(4251, enemy);
        events();
    }
    static void fallItem(google::protobuf::RepeatedPtrField<protocol::msgFallItem>& items, std::int32_t id,
                         std::int32_t count) {
        auto* item = items.Add();
        item->set_nitemid(id);
        item->set_nnum(count);
    }
    // Puts a plain sprite under a window's name and returns it, so a test can tell whether that
    // same object is still cached.
    std::shared_ptr<platform::Sprite> cache(const std::string& name) {
        auto window = std::make_shared<platform::Sprite>();
        GlobalVar::g_Views[name] = window;
        return window;
    }
    // Dereferences without a check, so it may be used only once floor data has arrived and before
    // the game is quit.
    const vexar::ClimbFloorDataVO& tower() const { return *battles->climbFloorData; }

    std::shared_ptr<vexar::BattleModel> battles;
    std::shared_ptr<vexar::FightModel> fight;
    std::shared_ptr<vexar::PingModel> ping;
    std::shared_ptr<vexar::GiftGroupVO> shownGifts;
    // Declared last and therefore destroyed first, before shownGifts, which the listener writes
    // to.
    platform::ConnectionBag listeners;
};

TEST_F(TowerMessagesTest, TheRequestsSendTheirBytes) {
    auto& dispatcher = client.container()->dispatcher();
    dispatcher.dispatch(EnumProto::U2CHANEL_NMID_ClimbFloor, vexar::ClimbFloorReqVO{1, 7});
    client.runFrame();
    // The values are zigzag encoded: 1 becomes 02 and 7 becomes 0E. Id 4434 is 0x1152, written 52
    // 11.
    EXPECT_EQ(sentBytes(), (std::vector<std::uint8_t>{0x06, 0x00, 0x52, 0x11, 0x08, 0x02, 0x10, 0x0E}));
    dispatcher.dispatch(EnumProto::U2CHANEL_NMID_ClimbFloor, vexar::ClimbFloorReqVO{0, 0});
    client.runFrame();
    EXPECT_EQ(sentBytes(), (std::vector<std::uint8_t>{0x06, 0x00, 0x52, 0x11, 0x08, 0x00, 0x10, 0x00}))
        << "every required field is written";
    EXPECT_EQ(events(), (std::vector<std::string>{"SHOW_WAIT", "SHOW_WAIT"}));

    // These requests have no payload, so their frames are just the length 2 and the id, and differ
    // only in the id's low byte. Only the floor data request goes out without a wait window.
    const struct {
        const platform::EventKey<platform::NoData>& request;
        std::uint8_t low;
        bool waits;
    } plain[] = {{EnumProto::U2CHANEL_NMID_ReqFloorData, 0x54, false},
                 {EnumProto::U2CHANEL_NMID_ResetClimbFloor, 0x56, true},
                 {EnumProto::U2CHANEL_NMID_AutoFloorAward, 0x63, true},
                 {EnumProto::U2CHANEL_NMID_StopAutoFloor, 0x67, true},
                 {EnumProto::U2CHANEL_NMID_BuyFloorTryCount, 0x69, true}};
    for (const auto& c : plain) {
        dispatcher.dispatch(c.request);
        client.runFrame();
        EXPECT_EQ(sentBytes(), (std::vector<std::uint8_t>{0x02, 0x00, c.low, 0x11})) << c.request.name();
        const auto raised = events();
        // Counted instead of comparing the whole list, because the floor data request is itself
        // one of the heard events.
        EXPECT_EQ(std::count(raised.begin(), raised.end(), "SHOW_WAIT"), c.waits ? 1 : 0) << c.request.name();
    }
}

TEST_F(TowerMessagesTest, TheFloorDataMakesTheOneTowerStateAndOverwritesIt) {
    player->vipLevel = 2;
    floorData(1, 2);
    ASSERT_TRUE(battles->climbFloorData);
    // Holds the first state object so that the check after the second push can show it was
    // overwritten in place, not replaced.
    const auto first = battles->climbFloorData;
    EXPECT_EQ(tower().nculfloor, 12);
    EXPECT_EQ(tower().nmaxfloor, 20);
    EXPECT_EQ(tower().nstopfloor, 9);
    EXPECT_EQ(tower().nresetremain, 1);
    // The message does not carry this number; it is looked up by the player's VIP level.
    EXPECT_EQ(tower().nmaxremain, 2) << "floorTime of VIP 2";
    EXPECT_EQ(tower().ntryremain, 2);
    EXPECT_EQ(tower().nmode, 1);
    EXPECT_TRUE(tower().baward) << "2 on the wire is true";
    EXPECT_EQ(tower().nautobeginfloor, 4);
    EXPECT_EQ(tower().nbuytrycount, 3);

    // Level 9 is not in the VIP table. The lookup logs an error and leaves the 2 found for VIP 2,
    // while the rest of the message is still applied.
    player->vipLevel = 9;
    testsupport::LogCapture log;
    floorData(1, 0);
    EXPECT_EQ(battles->climbFloorData, first);
    EXPECT_FALSE(tower().baward);
    EXPECT_EQ(tower().nmaxremain, 2) << "a VIP level the table lacks keeps the value";
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "no level 9"));
}

TEST_F(TowerMessagesTest, AFoughtFloorMovesUpOnAWinAndCostsATryOtherwise) {
    const struct {
        const char* what;
        std::int32_t fightResult;
        std::int32_t floor;
        std::int32_t tries;
    } cases[] = {{"won", 0, 13, 2}, {"lost", 1, 12, 1}, {"drawn", 2, 12, 1}};
    for (const auto& c : cases) {
        // Sent anew in each round, so every case starts from floor 12 with two tries. A win gives
        // floor 13 and keeps both tries; a loss or a draw stays on 12 with one left.
        floorData();
        preview();
        receive(4435, climb(0, 1, c.fightResult, 12));
        EXPECT_EQ(tower().nculfloor, c.floor) << c.what;
        EXPECT_EQ(tower().ntryremain, c.tries) << c.what;
        EXPECT_EQ(tower().nmode, 1) << c.what;
        const auto raised = events();
        // A fought floor changes the state without announcing it: the last event is the loading of
        // the replay.
        EXPECT_EQ(std::count(raised.begin(), raised.end(), "UPDATE_FLOORDATA"), 0) << c.what;
        EXPECT_EQ(raised.back(), "LOADGROUP") << c.what;
    }
}

TEST_F(TowerMessagesTest, AFloorFightKeepsTheTowerAndCampaignWindowsAndStartsItsReplay) {
    floorData();
    const auto towerWindow = cache("FloorBattleWnd");
    const auto stage = cache("TranscriptWnd");
    // The third window is there for contrast. It is dropped from the cache when the fight starts,
    // but its key stays with a null value, so at() below does not throw.
    cache("ActivityWnd");
    preview();
    receive(4435, climb(0, 1, 0, 12));
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "REMOVE_WAIT", "LOADGROUP"}));
    EXPECT_EQ(GlobalVar::g_Views.at("FloorBattleWnd"), towerWindow);
    EXPECT_EQ(GlobalVar::g_Views.at("TranscriptWnd"), stage);
    EXPECT_EQ(GlobalVar::g_Views.at("ActivityWnd"), nullptr);
    EXPECT_EQ(fight->currBattle, nullptr);
    EXPECT_TRUE(fight->bCanSkip);
    ASSERT_TRUE(fight->fightResult);
    EXPECT_EQ(fight->fightResult->type, vexar::EnumFightType::CLIMBFLOOR);
    EXPECT_EQ(fight->vecFight.size(), 1u);
}

TEST_F(TowerMessagesTest, ARefusedClimbShowsItsErrorAndChangesNothing) {
    floorData();
    // The answer carries mode 0 while the tower is in mode 1, so a client that copied the mode
    // before checking the enter result would be caught.
    receive(4435, climb(5, 0, 0, 12));
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "ERROR_CODE"}));
    EXPECT_EQ(tower().nmode, 1) << "not even the mode";
    EXPECT_EQ(tower().nculfloor, 12);
    EXPECT_EQ(tower().ntryremain, 2);
}

TEST_F(TowerMessagesTest, AStartedAutoClimbBeginsAtTheWholeServerSecondAndCountsDown) {
    floorData();
    // The fraction shows the rounding down: 1000.7 gives a begin time of 1000.
    ping->serverTime(1000.7);
    receive(4435, climb(0, 0, 0, 0));
    EXPECT_EQ(tower().nmode, 0);
    EXPECT_EQ(tower().nautobegintime, 1000);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "UPDATE_FLOORDATA"}));
    // check() gives -1 for a timer that does not exist, as the end of this test expects, so 0 or
    // more means that the countdown is running.
    EXPECT_GE(vexar::TimerManager::getInstance().check(vexar::BattleModel::AUTO_CLIMB_TIMER), 0);

    protocol::Channel2U_StopAutoFloor stop;
    stop.set_nret(0);
    stop.set_nautobeginfloor(12);
    stop.set_nstopfloor(14);
    stop.set_nculfloor(15);
    stop.set_baward(0);
    // Stopping sets mode 2, clears the begin time and ends the countdown, none of which the
    // message carries; the floors and the award flag are copied from it.
    receive(4456, stop);
    EXPECT_EQ(tower().nmode, 2);
    EXPECT_EQ(tower().nautobegintime, 0);
    EXPECT_EQ(tower().nautobeginfloor, 12);
    EXPECT_EQ(tower().nstopfloor, 14);
    EXPECT_EQ(tower().nculfloor, 15);
    EXPECT_FALSE(tower().baward);
    EXPECT_EQ(vexar::TimerManager::getInstance().check(vexar::BattleModel::AUTO_CLIMB_TIMER), -1);
}

TEST_F(TowerMessagesTest, QuittingEndsTheAutoClimbAndForgetsTheTower) {
    floorData();
    ping->serverTime(1000);
    receive(4435, climb(0, 0, 0, 0));
    client.container()->dispatcher().dispatch(EnumEventType::QUIT_GAME, false);
    events();
    EXPECT_EQ(battles->climbFloorData, nullptr);
    EXPECT_EQ(vexar::TimerManager::getInstance().check(vexar::BattleModel::AUTO_CLIMB_TIMER), -1);
    // Runs 200 more frames of 500 each, so that a countdown that had survived the quit would get
    // the chance to ask for floor data.
    for (int frame = 0; frame < 200; ++frame) {
        client.runFrame(500);
    }
    const auto raised = events();
    EXPECT_EQ(std::count(raised.begin(), raised.end(), "4436"), 0) << "no floor data is asked after quitting";
}

TEST_F(TowerMessagesTest, TheResetAndTheBoughtTryCopyTheServersCounts) {
    floorData();
    protocol::Channel2U_ResetClimbFloor reset;
    reset.set_nret(0);
    reset.set_nculfloor(1);
    reset.set_nmaxfloor(20);
    reset.set_nresetremain(0);
    reset.set_ntryremain(2);
    reset.set_nmode(1);
    reset.set_baward(1);
    receive(4439, reset);
    EXPECT_EQ(tower().nculfloor, 1);
    EXPECT_EQ(tower().nresetremain, 0);
    // The reset message has no such field, so the value found when the floor data came must
    // survive, even though the resets remaining fall from 1 to 0.
    EXPECT_EQ(tower().nmaxremain, 1) << "the resets a day stay";
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "UPDATE_FLOORDATA"}));

    // A bought try brings both counts from the server: the tries go from 2 to 3 and the tries
    // bought from 3 to 4.
    protocol::Channel2U_BuyFloorTryCount bought;
    bought.set_nret(0);
    bought.set_ntryremain(3);
    bought.set_nbuytrycount(4);
    receive(4458, bought);
    EXPECT_EQ(tower().ntryremain, 3);
    EXPECT_EQ(tower().nbuytrycount, 4);

    // The earlier message is reused with result 8 and another floor, 5, so floor 1 can remain only
    // if the refusal is checked before anything is copied.
    reset.set_nret(8);
    reset.set_nculfloor(5);
    receive(4439, reset);
    EXPECT_EQ(tower().nculfloor, 1) << "a refused reset changes nothing";
}

TEST_F(TowerMessagesTest, AnswersBeforeAnyTowerStateAreLoggedAndDropped) {
    testsupport::LogCapture log;
    // An accepted fight, which would start a replay if a tower state were held. Without one it is
    // dropped like the four answers after it.
    receive(4435, climb(0, 1, 0, 12));
    protocol::Channel2U_ResetClimbFloor reset;
    receive(4439, reset);
    protocol::Channel2U_StopAutoFloor stop;
    receive(4456, stop);
    protocol::Channel2U_BuyFloorTryCount bought;
    receive(4458, bought);
    protocol::Channel2U_AutoFloorAward award;
    award.set_naddexp(5);
    receive(4452, award);
    EXPECT_EQ(battles->climbFloorData, nullptr);
    // One warning and one removed wait window for each of the five answers: the player must not be
    // left behind the window even when the answer is dropped.
    EXPECT_EQ(log.count(platform::LogLevel::Warning), 5u);
    const auto raised = events();
    EXPECT_EQ(std::count(raised.begin(), raised.end(), "REMOVE_WAIT"), 5);
    EXPECT_EQ(std::count(raised.begin(), raised.end(), "UPDATE_FLOORDATA"), 0);
    EXPECT_EQ(std::count(raised.begin(), raised.end(), "LOADGROUP"), 0);
}

TEST_F(TowerMessagesTest, TheAutoClimbAwardShowsItsAmountsThenItsRewardsInOrder) {
    // Starts with the award not yet collected, so the flag found true afterwards was set by the
    // answer.
    floorData(2, 0);
    protocol::Channel2U_AutoFloorAward award;
    award.set_nret(0);
    award.set_naddexp(50);
    award.set_naddyueli(0);
    award.set_naddsilver(200);
    fallItem(*award.mutable_vfallitems(), 3003, 2);
    fallItem(*award.mutable_vfallitems(), 3999, 1);
    receive(4452, award);
    EXPECT_TRUE(tower().baward);
    // The gifts are shown before the tower is announced as changed.
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "SHOW_VIEWGIFT", "UPDATE_FLOORDATA"}));
    ASSERT_TRUE(shownGifts);
    // Five entries were sent and three remain: experience 50, silver 200 and two of item 3003. The
    // amounts come before the items.
    ASSERT_EQ(shownGifts->vecGift.size(), 3u) << "wisdom 0 and an item the table lacks are left out";
    EXPECT_EQ(shownGifts->vecGift[0]->type, vexar::EnumGiftType::EXP);
    EXPECT_EQ(shownGifts->vecGift[0]->count, 50);
    EXPECT_EQ(shownGifts->vecGift[1]->type, vexar::EnumGiftType::SILVER);
    EXPECT_EQ(shownGifts->vecGift[1]->count, 200);
    EXPECT_EQ(shownGifts->vecGift[2]->type, vexar::EnumGiftType::ITEM);
    EXPECT_EQ(shownGifts->vecGift[2]->itemAs<vexar::ItemBaseVO>()->id, 3003);
    EXPECT_EQ(shownGifts->vecGift[2]->count, 2);
}

TEST_F(TowerMessagesTest, AnEmptyAutoClimbAwardOnlyMarksItCollected) {
    floorData(2, 0);
    protocol::Channel2U_AutoFloorAward award;
    // With nothing to show, neither the gift window nor UPDATE_FLOORDATA is raised, though the
    // award flag does change.
    receive(4452, award);
    EXPECT_TRUE(tower().baward);
    EXPECT_EQ(events(), std::vector<std::string>{"REMOVE_WAIT"});
}

TEST_F(TowerMessagesTest, AWonFloorsAwardFillsTheFightResultByItsOwnIdRanges) {
    protocol::Channel2U_AutoBattleAward award;
    award.set_naddexp(40);
    award.set_naddyueli(7);
    award.set_naddsilver(300);
    // The three ids fall outside the ranges this award accepts, so once a fight result is held its
    // list is there but empty, while the amounts are still taken.
    fallItem(*award.mutable_vfallitems(), 1500, 1);
    fallItem(*award.mutable_vfallitems(), 4500, 1);
    fallItem(*award.mutable_vfallitems(), 7000, 1);
    receive(4450, award);
    EXPECT_TRUE(events().empty()) << "no fight result is held: ignored";

    floorData();
    preview();
    // The fight answer creates the result that the award fills, so it has to come first; the same
    // award was ignored above for lack of it.
    receive(4435, climb(0, 1, 0, 12));
    events();
    receive(4450, award);
    ASSERT_TRUE(fight->fightResult->vecAward);
    EXPECT_TRUE(fight->fightResult->vecAward->empty());
    EXPECT_EQ(fight->fightResult->exp, 40);
    EXPECT_EQ(fight->fightResult->yueli, 7);
    EXPECT_EQ(fight->fightResult->silver, 300);
    // The preview had given the enemy a power of 5000, so the award cleared it.
    EXPECT_EQ(fight->enemyVO->power, 0);
    EXPECT_EQ(player->power, 0);
    EXPECT_EQ(events(), std::vector<std::string>{"UPDATE_FIGHTRESULT"});

    award.clear_vfallitems();
    // Id 6101 comes out as a fragment, marked by bCrisp, with its count of 3, and 3003 as an
    // ordinary item. They keep the order in which they were sent.
    fallItem(*award.mutable_vfallitems(), 6101, 3);
    fallItem(*award.mutable_vfallitems(), 3003, 1);
    receive(4450, award);
    ASSERT_EQ(fight->fightResult->vecAward->size(), 2u);
    const auto& fragment = fight->fightResult->vecAward->at(0);
    EXPECT_EQ(fragment.count, 3);
    EXPECT_EQ(fragment.bCrisp, true);
    EXPECT_EQ(fight->fightResult->vecAward->at(1).ldname, "Item3003");
}

} // namespace
} // namespace towertest
