// The studio's price and yield of the next levy: the price steps with the levies made today,
// the yield with the player's level, rising 2 % of twice the base per levy made.
#include "models/vo/CollectVO.h"

#include <gtest/gtest.h>
#include <vector>

namespace vexar {
namespace {

TEST(CollectVOTest, ThePriceStepsUpWithTheLeviesMadeToday) {
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases{
        {0, 10},  {1, 20},  {3, 20},  {4, 40},   {9, 40},   {10, 70},
        {19, 70}, {20, 100}, {39, 100}, {40, 150}, {500, 150}, {2147483647, 150},
    };
    for (const auto& [count, price] : cases) {
        CollectVO collect;
        collect.count = count;
        EXPECT_EQ(collect.getCurrGold(), price) << count << " made";
    }
}

TEST(CollectVOTest, TheYieldIsTwiceTheLevelsBaseRisingTwoPercentOfItPerLevyMade) {
    struct Case {
        std::int32_t level;
        std::int32_t count;
        std::int32_t silver;
    };
    const std::vector<Case> cases{
        {1, 0, 40000},   {10, 0, 40000},  {10, 5, 44000},  {11, 0, 42000},  {20, 1, 42840},
        {21, 0, 46000},  {40, 2, 52000},  {41, 0, 56000},  {60, 0, 62000},  {70, 1, 71400},
        {80, 0, 80000},  {90, 0, 100000}, {91, 0, 120000}, {120, 3, 127200},
        // Past the 32-bit range the yield stays at its largest value rather than wrapping.
        {91, 2147483647, 2147483647},
    };
    for (const auto& c : cases) {
        CollectVO collect;
        collect.count = c.count;
        EXPECT_EQ(collect.getCurrSilver(c.level), c.silver) << "level " << c.level << ", " << c.count << " made";
    }
}

} // namespace
} // namespace vexar
