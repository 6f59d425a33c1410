// The sign-in day the panel works with, from the login's count, from a sign-in's answer, and
// across the day change, whether or not the player signed in that day.
#include "models/SignupDay.h"

#include <gtest/gtest.h>

namespace {

using vexar::SignupDay;

struct Fold {
    std::int32_t days;
    std::int32_t day;
};

TEST(SignupDayTest, TheLoginCountRunsTo60ThenRepeats31To60) {
    for (const Fold c : {Fold{0, 0}, Fold{1, 1}, Fold{60, 60}, Fold{61, 31}, Fold{62, 32}, Fold{89, 59},
                         Fold{90, 60}, Fold{91, 31}, Fold{120, 60}, Fold{121, 31}}) {
        EXPECT_EQ(SignupDay::fromLogin(c.days), c.day) << c.days;
    }
}

TEST(SignupDayTest, TheAnswersCountKeepsACompletedCycleAt61) {
    for (const Fold c : {Fold{1, 1}, Fold{60, 60}, Fold{61, 61}, Fold{62, 32}, Fold{90, 60}, Fold{91, 61},
                         Fold{92, 32}, Fold{2147483647, 31 + (2147483647 - 61) % 30}}) {
        EXPECT_EQ(SignupDay::fromReply(c.days), c.day) << c.days;
    }
}

TEST(SignupDayTest, TheDayChangeMovesOnlyADayNotSignedToday) {
    struct Case {
        std::int32_t day;
        bool signedToday;
        std::int32_t next;
    };
    for (const Case c : {Case{12, false, 13}, Case{59, false, 60}, Case{60, false, 31}, Case{0, false, 1},
                         Case{2147483647, false, -2147483647 - 1}, Case{13, true, 13}, Case{60, true, 60},
                         Case{61, true, 31}, Case{32, true, 32}}) {
        EXPECT_EQ(SignupDay::nextDay(c.day, c.signedToday), c.next) << c.day << " " << c.signedToday;
    }
}

} // namespace
