// When a screen counts as stuck.
#include "monkey/StuckWatch.h"

#include <gtest/gtest.h>

namespace {

using vexar::monkey::StuckWatch;

constexpr std::int64_t LIMIT_MS = 30000;

// The first observation starts the time at 1000, so 31000 is exactly 30000 ms later and passes,
// while 31001 is past the limit.
TEST(StuckWatch, AnUnchangedScreenUnderTapsIsStuckOnlyPastTheLimit) {
    StuckWatch watch(LIMIT_MS);
    EXPECT_FALSE(watch.observe(1000, 7, false));
    watch.countTap();
    EXPECT_FALSE(watch.observe(1000 + LIMIT_MS, 7, false)) << "at the limit, not past it";
    watch.countTap();
    EXPECT_TRUE(watch.observe(1001 + LIMIT_MS, 7, false));
    EXPECT_EQ(watch.tapsSinceChange(), 2);
    EXPECT_EQ(watch.unchangedMs(), LIMIT_MS + 1);
}

// The new screen value at 20000 restarts the time: 40000 is 20000 ms after it, and 50001 is 30001
// ms after it.
TEST(StuckWatch, AChangeOfTheScreenStartsTheTimeAgain) {
    StuckWatch watch(LIMIT_MS);
    watch.observe(0, 1, false);
    watch.countTap();
    watch.observe(20000, 2, false);
    watch.countTap();
    EXPECT_FALSE(watch.observe(40000, 2, false)) << "20 s since the change";
    EXPECT_TRUE(watch.observe(50001, 2, false));
}

// The time runs from 60000, the first look after the wait, so the limit is reached at 90000 and
// passed at 90001.
TEST(StuckWatch, TimeSpentWaitingForAnAnswerDoesNotCount) {
    StuckWatch watch(LIMIT_MS);
    watch.observe(0, 1, false);
    watch.countTap();
    EXPECT_FALSE(watch.observe(40000, 1, true)) << "the wait window shows";
    EXPECT_FALSE(watch.observe(60000, 1, false)) << "the wait is over: the time starts here";
    watch.countTap();
    EXPECT_FALSE(watch.observe(60000 + LIMIT_MS, 1, false));
    EXPECT_TRUE(watch.observe(60001 + LIMIT_MS, 1, false));
}

// Without a tap, even 150000 ms unchanged, five times the limit, is not stuck.
TEST(StuckWatch, AScreenNobodyTappedIsNotStuck) {
    StuckWatch watch(LIMIT_MS);
    watch.observe(0, 1, false);
    EXPECT_FALSE(watch.observe(5 * LIMIT_MS, 1, false));
    watch.countTap();
    watch.reset();
    EXPECT_FALSE(watch.observe(6 * LIMIT_MS, 1, false)) << "a reset forgets the taps";
}

} // namespace
