/*
 * Checks the clocks and the random sources, the hand-driven ones against exact values and the
 * system ones only against bounds that a normally set machine meets.
 */
#include "platform/random/Random.h"
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

TEST(Clock, ManualClocksMoveOnlyWhenTold) {
    platform::ManualClock clock(100);
    EXPECT_EQ(clock.nowMs(), 100);
    clock.advance(250);
    EXPECT_EQ(clock.nowMs(), 350);

    // Both numbers are exact in binary, so the sum is exactly 1466000002.0.
    platform::ManualWallClock wall(1'466'000'000.5, -240);
    wall.advance(1.5);
    EXPECT_DOUBLE_EQ(wall.nowSeconds(), 1'466'000'002.0);
    EXPECT_EQ(wall.utcOffsetMinutes(0), -240);
}

TEST(Clock, SystemClocksAreSane) {
    platform::SystemMonotonicClock clock;
    const auto first = clock.nowMs();
    EXPECT_GE(first, 0);
    EXPECT_GE(clock.nowMs(), first);
    platform::SystemWallClock wall;
    // 1.6e9 seconds falls in September 2020, so a machine whose clock is set earlier fails here.
    EXPECT_GT(wall.nowSeconds(), 1.6e9);
    const auto offset = wall.utcOffsetMinutes(wall.nowSeconds());
    EXPECT_GE(offset, -14 * 60);
    EXPECT_LE(offset, 14 * 60);
}

TEST(Random, SeededSourceRepeatsAndStaysInRange) {
    platform::SeededRandom a(42);
    platform::SeededRandom b(42);
    for (int i = 0; i < 1000; ++i) {
        const double value = a.next();
        EXPECT_EQ(value, b.next());
        EXPECT_GE(value, 0.0);
        EXPECT_LT(value, 1.0);
    }
}

TEST(Random, ScriptedSourceCyclesThroughItsValues) {
    platform::ScriptedRandom random({0.25, 0.75});
    EXPECT_EQ(random.next(), 0.25);
    EXPECT_EQ(random.next(), 0.75);
    EXPECT_EQ(random.next(), 0.25);
    // A script without values gives 0.0 instead of reading past its end.
    EXPECT_EQ(platform::ScriptedRandom({}).next(), 0.0);
}
