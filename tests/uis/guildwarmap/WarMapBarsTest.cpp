/*
 * Runs tables of inputs through the static bar helpers of WarMapBars, which turn hit points into
 * bar frames and percentages and a road buff into text. No client or layout is needed, and each
 * failure prints the inputs of its case.
 */
#include "uis/guildwar/WarMapBars.h"

#include <gtest/gtest.h>

#include <utility>

using vexar::WarMapBars;

TEST(WarMapBars, AShipBarDrawsItsShareOfTheMaximumHeldToItsRange) {
    // The frame is rounded but the percentage is cut: 1850 of 2000 is 9.25 tenths and 92.5
    // percent, giving 9 and 92.
    const struct {
        std::int32_t hp;
        std::int32_t max;
        std::int32_t frame;
        std::int32_t percent;
    } ships[] = {{1534, 2000, 8, 76}, {2600, 2000, 10, 100}, {0, 2000, 0, 0}, {-500, 2000, 0, 0},
                 {500, 0, 0, 0},      {500, -5, 0, 0},      {2000, 2000, 10, 100}, {49, 1000, 0, 4},
                 {1950, 2000, 10, 97}, {1949, 2000, 10, 97}, {1850, 2000, 9, 92}};
    for (const auto& c : ships) {
        EXPECT_EQ(WarMapBars::shipFrame(c.hp, c.max), c.frame) << c.hp << "/" << c.max;
        EXPECT_EQ(WarMapBars::shipPercent(c.hp, c.max), c.percent) << c.hp << "/" << c.max;
    }
}

TEST(WarMapBars, TheTroopBarCountsNoHitPointsBelowNoneAndNoneWithoutATotal) {
    // A half rounds up: 250 of 1000 is 2.5 tenths, so frame 3.
    const struct {
        double hp;
        double total;
        std::int32_t frame;
    } troops[] = {{0, 0, 0}, {500, 0, 0}, {500, -1, 0}, {-20, 100, 0}, {250, 1000, 3}, {5000, 1000, 10}, {1000, 1000, 10}};
    for (const auto& c : troops) {
        EXPECT_EQ(WarMapBars::troopFrame(c.hp, c.total), c.frame) << c.hp << "/" << c.total;
    }
}

TEST(WarMapBars, ARoadBuffIsWrittenInPercentWithoutTrailingZeros) {
    // Buffs count hundredths of a percent: 1210 becomes 12.1%.
    for (const auto& [buff, text] : {std::pair{500, "5%"}, std::pair{250, "2.5%"}, std::pair{1, "0.01%"},
                                     std::pair{0, "0%"}, std::pair{1210, "12.1%"}, std::pair{-50, "-0.5%"},
                                     std::pair{-250, "-2.5%"}}) {
        EXPECT_EQ(WarMapBars::buffText(buff), text) << buff;
    }
}
