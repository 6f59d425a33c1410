// The money push: new gold and silver, UPDATE_MONEY, then a toast of each difference; held back
// while a fight result is shown and gold is unchanged.
#include "PushTest.h"
#include "models/FightModel.h"
#include "models/vo/FightResultVO.h"
#include "models/vo/PlayerVO.h"
#include "protocol/player.pb.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace pushtest {
namespace {

using Events = std::vector<std::string>;

// Silver comes first and gold second, here and in push(). Both are plain 32-bit integers, so
// swapped arguments would still compile.
protocol::Channel2U_UserCoin coins(std::int32_t silver, std::int32_t gold) {
    protocol::Channel2U_UserCoin message;
    message.set_nsilver(silver);
    message.set_ngold(gold);
    return message;
}

class MoneyCommandTest : public PushTest {
protected:
    // These two balances are what the expected toasts are measured against: a push of 1500 silver
    // and 150 gold gives Silver-500 and Diamond+50.
    MoneyCommandTest() {
        player->gold = 100;
        player->silver = 2000;
    }

    void push(std::int32_t silver, std::int32_t gold) {
        const auto message = coins(silver, gold);
        receive(4183, &message);
    }
};

TEST_F(MoneyCommandTest, SetsBothCurrenciesThenToastsGoldBeforeSilver) {
    push(1500, 150);
    EXPECT_EQ(player->gold, 150);
    EXPECT_EQ(player->silver, 1500);
    EXPECT_EQ(takeEvents(), (Events{"UPDATE_MONEY", "SHOW_ALERT Diamond+50", "SHOW_ALERT Silver-500"}));
}

TEST_F(MoneyCommandTest, UnchangedValuesRaiseTheUpdateWithoutToasts) {
    push(2000, 100);
    EXPECT_EQ(takeEvents(), Events{"UPDATE_MONEY"});
}

TEST_F(MoneyCommandTest, WhileAFightResultIsShownOnlyAGoldChangeIsApplied) {
    // Both pushes below carry 2600 silver. The first keeps gold at 100 and is dropped whole. The
    // second moves gold to 90, so its silver is applied too, and the silver toast counts from the
    // untouched 2000: +600.
    fightModel->fightResult = std::make_shared<vexar::FightResultVO>();
    push(2600, 100);
    EXPECT_EQ(player->silver, 2000);
    EXPECT_TRUE(takeEvents().empty()) << "the fight's end adds the silver";
    push(2600, 90);
    EXPECT_EQ(player->gold, 90);
    EXPECT_EQ(player->silver, 2600);
    EXPECT_EQ(takeEvents(), (Events{"UPDATE_MONEY", "SHOW_ALERT Diamond-10", "SHOW_ALERT Silver+600"}));
}

TEST_F(MoneyCommandTest, ExtremeAmountsGiveExactDifferences) {
    // The smallest 32-bit value is written as a subtraction because 2147483648 alone does not fit
    // an int. Each currency then crosses the whole range, and the difference of 4294967295 is too
    // large for 32 signed bits, so the toast needs wider arithmetic.
    player->gold = -2147483647 - 1;
    player->silver = 2147483647;
    push(-2147483647 - 1, 2147483647);
    EXPECT_EQ(takeEvents(),
              (Events{"UPDATE_MONEY", "SHOW_ALERT Diamond+4294967295", "SHOW_ALERT Silver-4294967295"}));
}

TEST_F(MoneyCommandTest, AnEventWithoutTheMessageChangesNothing) {
    testsupport::LogCapture log;
    // The payload is a bare int instead of the money message, so the command finds nothing it can
    // read. It must log the error and leave the balance alone.
    container().dispatcher().dispatch("4183", 5);
    EXPECT_EQ(player->gold, 100);
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "MoneyCommand: event 4183 carries no data"));
}

} // namespace
} // namespace pushtest
