// The task window's rules over plain inputs: the timed energy task's hour and its listing, the
// tabs' filters by level, kind and store review, and the order of a tab's rows; and the
// new-server activities' end date in the editions' calendars.
#include "uis/task/TaskTabs.h"

#include "models/vo/TaskVO.h"
#include "uis/task/NewServerActDate.h"

#include <gtest/gtest.h>

namespace tasktest {
namespace {

using vexar::TaskTabs;
using vexar::TaskVO;

// Builds a task record without the task table. The defaults leave the hour span empty and the
// level at 0, which the filters treat as open to the levels tried here. In these tests state 2 is
// finished and 3 is claimed.
std::shared_ptr<TaskVO> task(std::int32_t id, std::int32_t dailyOrTotal, std::int32_t type, std::int32_t state,
                             std::int32_t param1 = 0, std::int32_t param2 = 0, std::int32_t level = 0) {
    auto made = std::make_shared<TaskVO>();
    made->id = id;
    made->dailyOrTotal = dailyOrTotal;
    made->type = type;
    made->state = state;
    made->param1 = param1;
    made->param2 = param2;
    made->level = level;
    return made;
}

// 2026-12-28 00:00 UTC.
constexpr double MIDNIGHT_UTC = 1798416000;

// Takes fractions of an hour, so 16.5 is 16:30 and 18 + 10.0 / 60 is 18:10 UTC, returned in
// seconds.
double at(double hours) { return MIDNIGHT_UTC + hours * 3600; }

// The western editions take five hours off UTC: 16:30 becomes 11:30, hour 11, even with a device
// offset of 480 minutes. 02:00 less five wraps to 21 instead of going negative. The Chinese
// editions add the device's offset in minutes, so 16:30 plus 480 passes midnight and gives hour 0.
TEST(TaskTabsTest, TheWesternTaskHourIsFiveHoursBehindUtcAndTheOthersTheDevicesOwn) {
    EXPECT_EQ(TaskTabs::taskHour(at(16.5), "en", 480), 11);
    EXPECT_EQ(TaskTabs::taskHour(at(18 + 10.0 / 60), "de", 0), 13);
    EXPECT_EQ(TaskTabs::taskHour(at(19), "es", -300), 14) << "the device's zone plays no part";
    EXPECT_EQ(TaskTabs::taskHour(at(2), "en", 0), 21) << "the day before";
    EXPECT_EQ(TaskTabs::taskHour(at(16.5), "cn_s", 480), 0) << "UTC+8: half past midnight";
    EXPECT_EQ(TaskTabs::taskHour(at(16.5), "cn_t", 0), 16);
}

TEST(TaskTabsTest, TheNoonEnergyTaskShowsItsSpanAndGoesAtItsLastHour) {
    // The last two values are the span, from 12 up to but not including 14. The three times give
    // task hours 11, 13 and 14: before the span, inside it, and at its end, where the task leaves
    // the list.
    const auto noon = task(6, 1, 12, 2, 12, 14);
    const struct {
        double utc;
        bool listed;
        bool outOfHours;
    } cases[] = {{16.5, true, true}, {18 + 10.0 / 60, true, false}, {19, false, false}};
    for (const auto& c : cases) {
        const std::int32_t hour = TaskTabs::taskHour(at(c.utc), "en", 0);
        EXPECT_EQ(TaskTabs::listed(*noon, TaskTabs::DAILY_TAB, 30, hour, false), c.listed) << c.utc;
        // Whether the task is out of hours is checked only while it is listed, since a row that is
        // not shown has no span to draw.
        if (c.listed) {
            EXPECT_EQ(TaskTabs::outOfHours(*noon, hour), c.outOfHours) << c.utc;
        }
    }
}

// Walks through every hour of the day to pin both edges. Hours 14 to 17 list the task ahead of its
// span, 18 and 19 lie inside it, and 20 already drops it.
TEST(TaskTabsTest, TheEveningEnergyTaskIsListedFromFourteenAndShowsItsSpanFromEighteen) {
    const auto evening = task(7, 1, 12, 1, 18, 20);
    for (std::int32_t hour = 0; hour < 24; ++hour) {
        const bool listed = TaskTabs::listed(*evening, TaskTabs::DAILY_TAB, 30, hour, false);
        EXPECT_EQ(listed, hour >= 14 && hour < 20) << hour;
        if (listed) {
            EXPECT_EQ(TaskTabs::outOfHours(*evening, hour), hour < 18) << hour;
        }
    }
    // State 3 overrides the hours: once claimed, the task is not listed even from 18 to 20.
    evening->state = 3;
    for (std::int32_t hour = 0; hour < 24; ++hour) {
        EXPECT_FALSE(TaskTabs::listed(*evening, TaskTabs::DAILY_TAB, 30, hour, false)) << "awarded, hour " << hour;
    }
}

TEST(TaskTabsTest, EachTabListsItsKindFromTheTasksLevel) {
    // Task 203 carries the daily value 1 and still belongs to the main tab, while 201, 202 and 101
    // share the value 2 but go to different tabs. That field alone therefore does not decide the
    // tab. Task 202 needs level 10.
    const TaskTabs::Tasks tasks = {task(201, 2, 201, 1, 106, 0, 1), task(202, 2, 202, 1, 12, 0, 10),
                                   task(5, 1, 7, 1), task(8, 1, 8, 1), task(101, 2, 103, 1), task(203, 1, 203, 1)};
    const auto ids = [](const TaskTabs::Tasks& shown) {
        std::vector<std::int32_t> listed;
        for (const auto& t : shown) {
            listed.push_back(t->id);
        }
        return listed;
    };
    // The two numbers after the tab are the player's level and the task hour. At level 9 task 202
    // is held back; at 10, its own level, it appears, so the limit is inclusive.
    EXPECT_EQ(ids(TaskTabs::filter(tasks, TaskTabs::MAIN_TAB, 9, 10, false)), (std::vector<std::int32_t>{201, 203}));
    EXPECT_EQ(ids(TaskTabs::filter(tasks, TaskTabs::MAIN_TAB, 10, 10, false)),
              (std::vector<std::int32_t>{201, 202, 203}));
    EXPECT_EQ(ids(TaskTabs::filter(tasks, TaskTabs::DAILY_TAB, 10, 10, false)), (std::vector<std::int32_t>{5, 8}))
        << "a storyline task is never daily";
    EXPECT_EQ(ids(TaskTabs::filter(tasks, TaskTabs::DAILY_TAB, 10, 10, true)), (std::vector<std::int32_t>{5}))
        << "the store review never lists task 8";
    EXPECT_EQ(ids(TaskTabs::filter(tasks, TaskTabs::TOTAL_TAB, 10, 10, false)), (std::vector<std::int32_t>{101}));
}

// Tasks 3 and 5 are both finished and keep the order they came in, so equal states must not be
// swapped. The claimed task 2 moves from second place to last, behind task 4 in state 0.
TEST(TaskTabsTest, FinishedTasksComeFirstAndClaimedOnesLastInTheListsOrder) {
    const TaskTabs::Tasks tasks = {task(1, 1, 2, 1), task(2, 1, 2, 3), task(3, 1, 2, 2), task(4, 1, 2, 0),
                                   task(5, 1, 2, 2)};
    std::vector<std::int32_t> order;
    for (const auto& t : TaskTabs::sorted(tasks)) {
        order.push_back(t->id);
    }
    EXPECT_EQ(order, (std::vector<std::int32_t>{3, 5, 1, 4, 2}));
}

// The Chinese editions write year-month-day and give 30 June at both offsets tried. The others
// write day-month-year, and their day depends on the device's offset: 480 minutes gives the 30th,
// while 60 and -300 give the 29th.
TEST(NewServerActDateTest, TheEndIsTheDayBeforeInEachEditionsCalendar) {
    const struct {
        const char* language;
        std::int32_t offsetMinutes;
        const char* shown;
    } cases[] = {{"cn_s", 480, "2016-6-30"}, {"cn_t", 0, "2016-6-30"}, {"en", 480, "30-6-2016"},
                 {"en", 60, "29-6-2016"}, {"de", 480, "30-6-2016"}, {"es", -300, "29-6-2016"}};
    for (const auto& c : cases) {
        EXPECT_EQ(vexar::NewServerActDate::endDate("2016-7-1", c.language, c.offsetMinutes), std::string(c.shown))
            << c.language << " at " << c.offsetMinutes;
    }
    EXPECT_EQ(vexar::NewServerActDate::endDate("2016-3-1-12-30", "cn_s", 0), std::string("2016-2-29"))
        << "further numbers ignored; a leap year";
    // Input that cannot be read yields an empty result rather than a made-up date. Month 13 is
    // refused too, not carried over into January of the next year.
    EXPECT_FALSE(vexar::NewServerActDate::endDate("soon", "cn_s", 0));
    EXPECT_FALSE(vexar::NewServerActDate::endDate("2016-13-1", "en", 0));
}

} // namespace
} // namespace tasktest
