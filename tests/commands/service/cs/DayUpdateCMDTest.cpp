// The day change: every daily counter back to its start, each with its refresh event, in the
// fixed order of the steps.
#include "PushTest.h"
#include "configs/ShopConfig.h"
#include "models/BattleModel.h"
#include "models/DailyBattleModel.h"
#include "models/HonorShopModel.h"
#include "models/SelfModel.h"
#include "models/vo/BattleVO.h"
#include "models/vo/CollectVO.h"
#include "models/vo/DailyBattleDataVO.h"
#include "models/vo/HonorShopVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/ShopVO.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace pushtest {
namespace {

using Events = std::vector<std::string>;

// The comparison is on the whole list, so a step that is moved, dropped or repeated in the command
// fails the tests that use it.
const Events kResetEvents = {"UPDATE_COLLECT", "UPDATE_BATTLE", "UPDATE_HONORSHOP",  "UPDATE_MARKET",
                             "UPDATE_CHAT",    "UPDATE_DAY",    "UPDATE_DAILYBATTLE"};

// Builds a shop entry with its two limits and the exchanges made so far. The tests pass 0 for a
// limit the entry does not have.
std::shared_ptr<vexar::HonorShopVO> honorEntry(std::int32_t dailyTime, std::int32_t totalTime,
                                               std::int32_t bought) {
    auto entry = std::make_shared<vexar::HonorShopVO>();
    entry->dailyTime = dailyTime;
    entry->totalTime = totalTime;
    entry->buycount = bought;
    return entry;
}

class DayUpdateCMDTest : public PushTest {
protected:
    void dayChange() { receive(4264); }
};

TEST_F(DayUpdateCMDTest, EveryDailyCounterStartsAgainWithItsEventInOrder) {
    // The counters start away from their reset values, so a skipped step shows. The fields that
    // must survive, such as maxCount and nlastattacktime, get values of their own for the same
    // reason.
    selfModel->collectVO->count = 3;
    selfModel->collectVO->maxCount = 5;
    selfModel->chatCount = 9;
    player->daypay = 600;
    player->bsignup = true;
    player->bvipSignup = true;
    player->signupday = 12;
    player->ncasinocount = 4;
    player->vipLevel = 3;
    auto stage = std::make_shared<vexar::BattleVO>();
    stage->fightCount = 2;
    stage->ndayreset = 1;
    // The model shares this object with the test, so the reset can be read from the local pointer
    // afterwards.
    battleModel->dictBattleInfo[vexar::BattleModel::TYPE_ELITE] = {stage};
    auto counter = std::make_shared<vexar::DailyBattleDataVO>();
    counter->nremaincount = 0;
    counter->nlastattacktime = 777;
    // Slot 1 is filled and slot 0 stays null, so the reset has to pass over an empty slot without
    // creating a counter in it.
    dailyBattleModel->dailyBattleData[1] = counter;
    std::shared_ptr<vexar::CollectVO> collected;
    auto connection =
        container().dispatcher().addEventListener("UPDATE_COLLECT", [&](const platform::Event& event) {
            // Data of another type gives null here and leaves the captured pointer empty, which
            // fails the comparison with the model's object below.
            if (const auto* data = event.dataAs<std::shared_ptr<vexar::CollectVO>>()) {
                collected = *data;
            }
        });

    dayChange();
    EXPECT_EQ(takeEvents(), kResetEvents);
    EXPECT_EQ(collected, selfModel->collectVO);
    EXPECT_EQ(selfModel->collectVO->count, 0);
    EXPECT_EQ(selfModel->collectVO->maxCount, 5);
    EXPECT_EQ(selfModel->chatCount, 0);
    EXPECT_EQ(player->daypay, 0);
    EXPECT_FALSE(player->bsignup);
    EXPECT_FALSE(player->bvipSignup) << "the VIP daily gift is the day's as the sign-in is";
    EXPECT_EQ(player->signupday, 12) << "signed in today: the answer already moved the day on";
    EXPECT_EQ(player->ncasinocount, 0);
    EXPECT_EQ(stage->fightCount, 0);
    EXPECT_EQ(stage->ndayreset, 0);
    EXPECT_EQ(counter->nremaincount, 5) << "the daily battles of VIP level 3, whatever was left";
    EXPECT_EQ(counter->nlastattacktime, 777);
    EXPECT_EQ(dailyBattleModel->dailyBattleData[0], nullptr)
        << "a counter the server never sent stays absent";
}

TEST_F(DayUpdateCMDTest, TheSignInDayMovesOnOnlyWhenNotSignedToday) {
    struct Case {
        std::int32_t day;
        bool signedToday;
        std::int32_t next;
    };
    // An unsigned day moves on by one, and a result of 61 becomes 31: 60 gives 31, 59 gives 60. A
    // signed day does not move, but 61 is still turned into 31, while 62 stays because 61 alone is
    // folded. The largest int wraps to the smallest, written as a subtraction because its positive
    // digits do not fit an int.
    for (const Case c : {Case{60, false, 31}, Case{59, false, 60}, Case{31, false, 32}, Case{0, false, 1},
                         Case{2147483647, false, -2147483647 - 1}, Case{13, true, 13}, Case{61, true, 31},
                         Case{62, true, 62}}) {
        player->signupday = c.day;
        // The day change clears the flag, so it has to be set again for each case.
        player->bsignup = c.signedToday;
        dayChange();
        EXPECT_EQ(player->signupday, c.next) << c.day << " " << c.signedToday;
        EXPECT_FALSE(player->bsignup);
    }
}

TEST_F(DayUpdateCMDTest, RedPacketsCanBeClaimedAgainOnceEach) {
    // One 121 and the 122 are taken out. The first 121 is the one that goes: the other keeps its
    // place behind 101, which gives 101, 121, 7.
    selfModel->arrAwardedGift = {121, 101, 121, 7, 122};
    dayChange();
    EXPECT_EQ(selfModel->arrAwardedGift, (std::vector<std::int32_t>{101, 121, 7}))
        << "one occurrence of each red packet; the daily top-up tier is not a red packet";
}

TEST_F(DayUpdateCMDTest, TheHonourShopForgetsTodaysExchangesOfDailyEntriesOnly) {
    const auto daily = honorEntry(3, 0, 3);
    const auto total = honorEntry(0, 5, 2);
    const auto both = honorEntry(2, 4, 1);
    // The null entry stands between real ones to show that the reset gets past a gap in the list.
    // The count is cleared for the limits 3 and 0, but kept for 2 and 4, although that entry names
    // a daily number too.
    honorShopModel->data = {daily, total, nullptr, both};
    dayChange();
    EXPECT_EQ(daily->buycount, 0);
    EXPECT_EQ(total->buycount, 2) << "a total limit counts every exchange ever made";
    EXPECT_EQ(both->buycount, 1) << "an entry with a total limit has no daily limit";
}

TEST_F(DayUpdateCMDTest, TheMarketForgetsPurchasesOfDailyRowsOnly) {
    // Both rows start with the same count, so the difference afterwards comes from the table: the
    // sample's first row is a daily one and its second is not.
    for (const auto& row : shopConfig->vec()) {
        row->buycount = 2;
    }
    dayChange();
    EXPECT_EQ(shopConfig->vec()[0]->buycount, 0);
    EXPECT_EQ(shopConfig->vec()[1]->buycount, 2);
}

TEST_F(DayUpdateCMDTest, AVipLevelTheTableLacksKeepsTheTriesAndTheResetGoesOn) {
    player->vipLevel = 12;
    auto counter = std::make_shared<vexar::DailyBattleDataVO>();
    // One try left is neither empty nor a refilled count, so an overwrite in either direction
    // would show.
    counter->nremaincount = 1;
    dailyBattleModel->dailyBattleData[0] = counter;
    player->ncasinocount = 3;
    testsupport::LogCapture log;
    dayChange();
    EXPECT_EQ(counter->nremaincount, 1);
    EXPECT_EQ(player->ncasinocount, 0);
    // The refresh event for the daily battles is raised even though their tries could not be
    // refilled, and the cleared casino count shows that the other counters are still reset.
    EXPECT_EQ(takeEvents(), kResetEvents);
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "the VIP table has no level 12"));
}

} // namespace
} // namespace pushtest
