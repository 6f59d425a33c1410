/*
 * Checks the conversion between day counts from 1 January 1970 and calendar dates, against fixed
 * pairs and by round trip over a long run of days.
 */
#include "platform/time/CivilDate.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    std::int64_t days;
    std::int64_t year;
    std::int32_t month;
    std::int32_t day;
};

TEST(CivilDate, DaysAndDatesMatchBothWays) {
    // The pairs sit at turning points: day 0 and the day before it, the ends of years, leap days
    // and 1 March of year 0.
    const Case cases[] = {
        {0, 1970, 1, 1},        {-1, 1969, 12, 31},   {59, 1970, 3, 1},     {19722, 2023, 12, 31},
        {19782, 2024, 2, 29},   {19783, 2024, 3, 1},  {11016, 2000, 2, 29}, {-719468, 0, 3, 1},
        {2932896, 9999, 12, 31},
    };
    for (const Case& c : cases) {
        const platform::CivilDate date = platform::civilFromDays(c.days);
        EXPECT_EQ(date.year, c.year) << c.days;
        EXPECT_EQ(date.month, c.month) << c.days;
        EXPECT_EQ(date.day, c.day) << c.days;
        EXPECT_EQ(platform::daysFromCivil(c.year, c.month, c.day), c.days) << c.year << "-" << c.month;
    }
}

TEST(CivilDate, EveryDayOfFourCenturiesComesBackToItself) {
    // 400 Gregorian years have 146097 days, so the loop spans a full leap cycle on each side of
    // 1970.
    for (std::int64_t days = -146097; days <= 146097; ++days) {
        const platform::CivilDate date = platform::civilFromDays(days);
        ASSERT_EQ(platform::daysFromCivil(date.year, date.month, date.day), days);
    }
}

TEST(CivilDate, DaysPastTheMonthsEndCountOn) {
    EXPECT_EQ(platform::daysFromCivil(2024, 1, 32), platform::daysFromCivil(2024, 2, 1));
    EXPECT_EQ(platform::daysFromCivil(2023, 2, 29), platform::daysFromCivil(2023, 3, 1));
}

} // namespace
