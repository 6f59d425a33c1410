// The daily battles' messages in the whole client: the counter push as it arrives on the
// game-server connection, the entry request's bytes, and the refused and the successful answer.
#include "enums/EnumEventType.h"
#include "enums/EnumFightType.h"
#include "global/GlobalVar.h"
#include "models/DailyBattleModel.h"
#include "models/FightModel.h"
#include "models/SelfModel.h"
#include "models/vo/DailyBattleDataVO.h"
#include "models/vo/FightInfoVO.h"
#include "models/vo/FightResultVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Container.h"
#include "platform/display/Sprite.h"
#include "protocol/battle.pb.h"
#include "protocol/dailybattle.pb.h"
#include "protocol/fight.pb.h"
#include "services/ids/BattleIds.h"
#include "support/LogCapture.h"
#include "support/client/FightMessages.h"
#include "support/client/GameServerMessages.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace dailybattletest {
namespace {

using vexar::EnumEventType;
using vexar::GlobalVar;

// The tests compare events() with exact lists, so an event missing from these names could neither
// be expected nor noticed as unwanted.
const std::vector<std::string> kHeard = {
    EnumEventType::SHOW_WAIT.name(),  EnumEventType::REMOVE_WAIT.name(),        EnumEventType::REMOVE_FIGHT.name(),
    EnumEventType::ERROR_CODE.name(), EnumEventType::LOADGROUP.name(),          EnumEventType::UPDATE_DAILYBATTLE.name(),
};

// One record of the push or one slot of the model. In a pushed record count is the battles already
// fought, in a stored slot it is the battles left.
struct Counter {
    std::int32_t ntype;
    std::int32_t count;
    std::int32_t time;
    // The memberwise comparison is what lets EXPECT_EQ compare whole vectors of counters.
    bool operator==(const Counter&) const = default;
};

class DailyBattleMessagesTest : public testsupport::GameServerMessages {
protected:
    std::vector<std::string> heard() const override { return kHeard; }

    void SetUp() override {
        // A fatal failure in the base set-up returns from that function alone. The wrapper stops
        // here as well, before the container is used.
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
        daily = client.container()->find<vexar::DailyBattleModel>();
        fight = client.container()->find<vexar::FightModel>();
        testsupport::placeOwnFighter(*player);
    }
    // The window cache is global, so windows one test put there would still be cached in the next.
    void TearDown() override { GlobalVar::g_Views.clear(); }

    // Sends the records in the order given. The order matters, because the model fills its slots
    // by position and not by kind.
    void push(const std::vector<Counter>& records) {
        protocol::Channel2U_DailyBattleData data;
        for (const auto& record : records) {
            auto* battle = data.add_vbattles();
            battle->set_ntype(record.ntype);
            battle->set_nremaincount(record.count);
            battle->set_nlastattacktime(record.time);
        }
        receive(4471, data);
    }
    std::vector<Counter> counters() const {
        std::vector<Counter> slots;
        for (const auto& slot : daily->dailyBattleData) {
            // A slot that was never filled reads as {0, 0, 0}, so an empty slot is compared like
            // any other instead of being dereferenced.
            slots.push_back(slot ? Counter{slot->ntype, slot->nremaincount, slot->nlastattacktime} : Counter{});
        }
        return slots;
    }
    // The enemy preview, message 4251. Both entry tests deliver it before the entry answer, which
    // itself carries no enemy.
    static protocol::Channel2U_PKEnemy preview() {
        protocol::Channel2U_PKEnemy enemy;
        enemy.set_nflag(0);
        enemy.set_nenemydbid(9001);
        enemy.set_strname("Guardian");
        enemy.set_nlevel(30);
        enemy.set_npower(5000);
        testsupport::addEnemyMech(*enemy.mutable_vvexars());
        return enemy;
    }
    // The entry answer, message 4472: 0 lets the player in, and the refusal test passes 27. The
    // opening hit is added in both cases, so a refused answer also carries fight data the client
    // has to ignore.
    static protocol::Channel2U_EnterBattle answer(std::int32_t enterResult) {
        protocol::Channel2U_EnterBattle entered;
        entered.set_nenterret(enterResult);
        entered.set_nfightret(0);
        entered.set_nbattleid(7);
        testsupport::addOpeningHit(*entered.mutable_vframes());
        return entered;
    }
    // A cached window under the name, shown on the stage.
    std::shared_ptr<platform::Sprite> cache(const std::string& name) {
        auto window = std::make_shared<platform::Sprite>();
        GlobalVar::g_Views[name] = window;
        return window;
    }

    std::shared_ptr<vexar::DailyBattleModel> daily;
    std::shared_ptr<vexar::FightModel> fight;
};

// The sample VIP table: level 0 has 3 battles a day with cooldown, level 2 has 5 without.
TEST_F(DailyBattleMessagesTest, ThePushGivesTheBattlesLeftAtThePlayersVipLevel) {
    // The pushed count is subtracted from the day's allowance. At VIP 0, 1 fought of 3 leaves 2
    // and the time 500 stays; at VIP 2, 0 fought of 5 leaves 5 and the time becomes 0, as that
    // level has no cooldown. The last case shows that kind 2 lands in the first slot when it is
    // pushed first.
    const struct {
        const char* what;
        std::int32_t vipLevel;
        std::vector<Counter> pushed;
        std::vector<Counter> stored;
    } cases[] = {
        {"none fought at VIP 2", 2, {{1, 0, 500}, {2, 5, 600}}, {{1, 5, 0}, {2, 0, 0}}},
        {"with cooldown at VIP 0", 0, {{1, 1, 500}, {2, 3, 600}}, {{1, 2, 500}, {2, 0, 600}}},
        {"kind 2 first", 0, {{2, 1, 700}, {1, 2, 800}}, {{2, 2, 700}, {1, 1, 800}}},
    };
    for (const auto& c : cases) {
        // The level must be set before the push, since the battles left are worked out when the
        // message arrives.
        player->vipLevel = c.vipLevel;
        push(c.pushed);
        EXPECT_EQ(counters(), c.stored) << c.what;
        EXPECT_EQ(events(), std::vector<std::string>{"UPDATE_DAILYBATTLE"}) << c.what;
    }
}

TEST_F(DailyBattleMessagesTest, TheCounterRecordsAreUpdatedInPlace) {
    push({{1, 0, 0}, {2, 0, 0}});
    // Holding the record itself, not a copy of its values, lets the test see whether the second
    // push writes into the same object: 3 allowed less 2 fought leaves 1.
    const auto first = daily->dailyBattleData[0];
    push({{1, 2, 0}, {2, 1, 0}});
    EXPECT_EQ(daily->dailyBattleData[0], first);
    EXPECT_EQ(first->nremaincount, 1);
}

TEST_F(DailyBattleMessagesTest, APushOfOneRecordFillsTheFirstSlotAndKeepsTheOther) {
    push({{1, 0, 0}, {2, 1, 0}});
    testsupport::LogCapture log;
    // 3 fought of 3 leaves 0 in the first slot with the new time 900. The second slot keeps the 3
    // - 1 = 2 of the earlier push.
    push({{1, 3, 900}});
    EXPECT_EQ(counters(), (std::vector<Counter>{{1, 0, 900}, {2, 2, 0}}));
    EXPECT_TRUE(log.containsAny("two expected"));

    // A push without records is the lower edge: neither slot is cleared.
    push({});
    EXPECT_EQ(counters(), (std::vector<Counter>{{1, 0, 900}, {2, 2, 0}}));
}

TEST_F(DailyBattleMessagesTest, AVipLevelMissingFromTheTableIsLoggedAndKeepsTheCounters) {
    push({{1, 0, 0}, {2, 1, 0}});
    // Level 9 has no row, so there is no allowance to subtract from. Both records are dropped
    // whole: the counts stay 3 and 2, and the time 100 is not taken over either.
    player->vipLevel = 9;
    testsupport::LogCapture log;
    push({{1, 2, 100}, {2, 2, 100}});
    EXPECT_EQ(counters(), (std::vector<Counter>{{1, 3, 0}, {2, 2, 0}}));
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "no level 9"));
}

TEST_F(DailyBattleMessagesTest, EnteringSendsTheBattleIdBehindTheWaitWindow) {
    raise(vexar::EnumProto::U2CHANEL_NMID_EnterDailyBattle, 7);
    // The frame is a little-endian length, a little-endian message id and the body. Length 4
    // covers the two id bytes and two body bytes, 0x1176 is 4470, and 0x0E is the zigzag form of 7
    // in field 1.
    EXPECT_EQ(sentBytes(), (std::vector<std::uint8_t>{0x04, 0x00, 0x76, 0x11, 0x08, 0x0E}));
    EXPECT_EQ(events(), std::vector<std::string>{"SHOW_WAIT"});
}

TEST_F(DailyBattleMessagesTest, ARefusedEntryClearsTheFightSceneAndShowsItsErrorOnly) {
    const auto selection = cache("DailyBattleSelectWnd");
    const auto stage = cache("TranscriptWnd");
    receive(4251, preview());
    // Drops whatever the preview raised, so the next comparison covers the entry answer alone.
    events();
    receive(4472, answer(27));
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "REMOVE_FIGHT", "REMOVE_WAIT", "ERROR_CODE"}));
    // The refused answer did carry an opening hit, so this proves that the result code is checked
    // before a fight is built.
    EXPECT_FALSE(fight->fightResult);
    EXPECT_EQ(GlobalVar::g_Views.at("DailyBattleSelectWnd"), selection);
    EXPECT_EQ(GlobalVar::g_Views.at("TranscriptWnd"), stage) << "the cached windows stay untouched";
}

TEST_F(DailyBattleMessagesTest, ASuccessfulEntrySetsTheDailyFightUpAndLoadsIt) {
    const auto selection = cache("DailyBattleSelectWnd");
    const auto activity = cache("ActivityWnd");
    // These two are cached without keeping the pointer, because the test expects their entries to
    // be emptied.
    cache("TranscriptWnd");
    cache("MailWnd");
    receive(4251, preview());
    events();
    receive(4472, answer(0));
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "REMOVE_FIGHT", "LOADGROUP"}));
    EXPECT_EQ(GlobalVar::g_Views.at("DailyBattleSelectWnd"), selection);
    EXPECT_EQ(GlobalVar::g_Views.at("ActivityWnd"), activity);
    // The entry stays in the map with a null window. If the key were erased, at() would throw
    // instead of returning null.
    EXPECT_EQ(GlobalVar::g_Views.at("TranscriptWnd"), nullptr) << "a daily fight keeps no campaign window";
    EXPECT_EQ(GlobalVar::g_Views.at("MailWnd"), nullptr);
    EXPECT_EQ(fight->currBattle, nullptr);
    EXPECT_TRUE(fight->bCanSkip);
    // The power shown for the player has to agree with the troop as it stands when the fight is
    // set up.
    EXPECT_EQ(player->power, player->getTroopPower());
    ASSERT_TRUE(fight->fightResult);
    EXPECT_EQ(fight->fightResult->type, vexar::EnumFightType::DAILYBATTLE);
    ASSERT_EQ(fight->vecFight.size(), 1u);
    // Compares pointers: the fight refers to the player's own troop slot, not to a copy of it.
    EXPECT_EQ(fight->vecFight[0]->attacker, player->troopVec1[1]);
}

} // namespace
} // namespace dailybattletest
