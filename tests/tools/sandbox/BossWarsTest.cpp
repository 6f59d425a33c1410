// The world boss's wars of the served schedule, as the sandbox's boss answers name them.
#include "sandbox/BossWars.h"

#include "platform/time/Clock.h"
#include "sandbox/ServerTime.h"

#include <chrono>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono;
using vexar::sandbox::BossWars;
using vexar::sandbox::ServerTime;

// Seconds since 1970 of a UTC day and time.
std::int64_t utc(year_month_day day, int hour, int minute = 0, int second = 0) {
    // Reckons in UTC alone, without the zone of the machine. For example, 1 January 1970 at
    // 01:02:03 gives 3723.
    return (sys_days(day) + hours(hour) + minutes(minute) + seconds(second)).time_since_epoch().count();
}

// Two wars a day of 30 minutes each, at 12:00 and 20:00 of the server list's zone.
constexpr const char* kSchedule = R"(<bossconf minute="30" begintime="12,20"/>)";

TEST(BossWars, NamesTheWarRunningNowOrElseTheNextInTheZoneOfTheServerList) {
    // Winter: the zone is 5 hours behind UTC, its 12:00 war at 17:00 UTC, its 20:00 war at 01:00
    // UTC of the next UTC day; summer: 4 hours.
    const auto day = 2026y / December / 29;
    // The evening war starts at 20:00 in the zone, and five hours more make it 01:00 of this UTC
    // day, though in the zone it is still the day before.
    const auto nextDay = 2026y / December / 30;
    // A war includes its first second but not its end: the noon war runs at 17:29:59 and is over
    // at 17:30:00, when the next one is named.
    const struct {
        const char* what;
        // This flag alone sets the zone's distance, whatever the date. On 14 March 2027 at 17:10
        // UTC it is 12:10 with the winter flag, inside the noon war, but 13:10 with the summer
        // flag, so the evening war at midnight UTC is named.
        bool summer;
        std::int64_t now;
        std::int64_t begin;
        bool running;
    } cases[] = {
        {"just before the noon war", false, utc(day, 16, 59, 59), utc(day, 17), false},
        {"at the noon war's start", false, utc(day, 17), utc(day, 17), true},
        {"inside the noon war", false, utc(day, 17, 10), utc(day, 17), true},
        {"in the noon war's last second", false, utc(day, 17, 29, 59), utc(day, 17), true},
        {"at the noon war's end", false, utc(day, 17, 30), utc(nextDay, 1), false},
        {"at midnight UTC, before the evening war", false, utc(nextDay, 0), utc(nextDay, 1), false},
        {"inside the evening war, past midnight UTC", false, utc(nextDay, 1, 15), utc(nextDay, 1), true},
        {"at the evening war's end", false, utc(nextDay, 1, 30), utc(nextDay, 17), false},
        {"the zone's last second of the day", false, utc(nextDay, 4, 59, 59), utc(nextDay, 17), false},
        {"the zone's midnight", false, utc(nextDay, 5), utc(nextDay, 17), false},
        {"the morning before the noon war", false, utc(nextDay, 9), utc(nextDay, 17), false},
        {"summer: inside the noon war", true, utc(2027y / July / 1, 16, 5), utc(2027y / July / 1, 16), true},
        {"summer: at midnight UTC, the evening war", true, utc(2027y / July / 2, 0), utc(2027y / July / 2, 0),
         true},
        // The clocks change in the US and in Europe: the wars keep to the server list's flag.
        {"US spring change, winter flag", false, utc(2027y / March / 14, 17, 10), utc(2027y / March / 14, 17),
         true},
        {"US spring change, summer flag", true, utc(2027y / March / 14, 17, 10), utc(2027y / March / 15, 0),
         false},
        {"US autumn change, summer flag", true, utc(2027y / November / 7, 16, 10),
         utc(2027y / November / 7, 16), true},
        {"Europe's spring change", false, utc(2027y / March / 28, 2, 30), utc(2027y / March / 28, 17), false},
        {"Europe's autumn change", true, utc(2027y / October / 31, 0, 29, 59), utc(2027y / October / 31, 0),
         true},
        {"a leap day", false, utc(2028y / February / 29, 17, 20), utc(2028y / February / 29, 17), true},
    };
    for (const auto& c : cases) {
        // Built anew for each case, because the flag is given when the table is read.
        const auto wars = BossWars::fromTable(kSchedule, c.summer);
        ASSERT_TRUE(wars);
        const auto war = wars->at(c.now);
        ASSERT_TRUE(war) << c.what;
        EXPECT_EQ(war->begin, c.begin) << c.what;
        EXPECT_EQ(war->running, c.running) << c.what;
    }
}

TEST(BossWars, TheNextBossComesWithTheWarAfterTheOneNamed) {
    const auto wars = BossWars::fromTable(kSchedule, false);
    ASSERT_TRUE(wars);
    const auto day = 2026y / December / 29;
    EXPECT_EQ(wars->after(utc(day, 17, 10))->begin, utc(2026y / December / 30, 1));
    // At 12:00 UTC it is 07:00 in the zone and no war runs. The one named is the noon war still to
    // come, so the one after it is again the evening war, as in the line above.
    EXPECT_EQ(wars->after(utc(day, 12))->begin, utc(2026y / December / 30, 1));
    EXPECT_EQ(wars->after(utc(2026y / December / 30, 1, 10))->begin, utc(2026y / December / 30, 17));
}

TEST(BossWars, ReadsTheTableAsTheClientDoes) {
    // This is 05:00 in the zone, before both wars of that day.
    const auto now = utc(2026y / December / 29, 10);
    // No hours: one war at the zone's midnight, 05:00 UTC; no length: a war is over as it begins.
    const auto midnight = BossWars::fromTable(R"(<bossconf minute="30"/>)", false);
    ASSERT_TRUE(midnight);
    // That day's midnight war ran from 05:00 to 05:30 UTC and is over by 10:00, so the one of the
    // next day is named.
    EXPECT_EQ(midnight->at(now)->begin, utc(2026y / December / 30, 5));
    const auto noLength = BossWars::fromTable(R"(<bossconf begintime="12"/>)", false);
    ASSERT_TRUE(noLength);
    // Asked at the very second the war begins; with no length it does not run even then.
    EXPECT_FALSE(noLength->at(utc(2026y / December / 29, 17))->running);
    // The hours in the table's order: the first not over is taken.
    const auto unordered = BossWars::fromTable(R"(<bossconf minute="60" begintime="20,12"/>)", false);
    ASSERT_TRUE(unordered);
    // Both wars are still to come, and 20 stands first in the table, so the evening war is named
    // although the noon war is earlier.
    EXPECT_EQ(unordered->at(now)->begin, utc(2026y / December / 30, 1));
    EXPECT_FALSE(BossWars::fromTable("not xml", false));
    // An empty list of hours gives no war at all, unlike a table without hours, which gives the
    // one at midnight.
    EXPECT_FALSE(BossWars(30, {}, false).at(now));
}

TEST(ServerTime, FillsTheTimeAndTheWarOfItsClock) {
    // The part of a second shows that NOW is cut to the whole second: 0.75 rounded would give the
    // next one.
    platform::ManualWallClock clock(static_cast<double>(utc(2026y / December / 29, 17, 10)) + 0.75);
    const ServerTime time(clock, BossWars::fromTable(kSchedule, false));
    EXPECT_EQ(time.value("NOW"), std::to_string(utc(2026y / December / 29, 17, 10)));
    EXPECT_EQ(time.value("BOSS_BEGIN"), std::to_string(utc(2026y / December / 29, 17)));
    EXPECT_EQ(time.value("BOSS_OPEN"), "1");
    EXPECT_EQ(time.value("BOSS_NEXT"), std::to_string(utc(2026y / December / 30, 1)));
    // The same ServerTime must follow the clock, so its values are worked out when asked for and
    // not when it is made. At 18:00 UTC the noon war is over and the evening war is named.
    clock.set(static_cast<double>(utc(2026y / December / 29, 18)));
    EXPECT_EQ(time.value("BOSS_BEGIN"), std::to_string(utc(2026y / December / 30, 1)));
    EXPECT_EQ(time.value("BOSS_OPEN"), "0");
    EXPECT_EQ(time.value("UNKNOWN"), std::nullopt);

    // Without wars the boss values have no answer, while the time still has one.
    const ServerTime noWars(clock, std::nullopt);
    EXPECT_EQ(noWars.value("BOSS_BEGIN"), std::nullopt);
    EXPECT_TRUE(noWars.value("NOW"));
}

} // namespace
