/*
 * Decides which tasks a tab lists, how they are ordered and whether a timed task is within its
 * hours. taskHour turns server seconds into the hour that listed and outOfHours take, using the
 * offset from deviceOffsetMinutes outside the western editions. filter applies listed to a whole
 * list and sorted orders a list by state; both return new vectors of the same task objects and
 * leave their input as it was.
 */
#include "uis/task/TaskTabs.h"

#include "enums/EnumTaskState.h"
#include "enums/EnumTaskType.h"
#include "models/vo/TaskVO.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace vexar {
namespace {

constexpr double SECONDS_PER_DAY = 86400;
constexpr double SECONDS_PER_HOUR = 3600;
// The western editions' task clock: 5 hours behind UTC, summer or not.
constexpr double WESTERN_HOURS_BEHIND_UTC = 5;
// The evening energy task starts at 18 and is listed from 14.
constexpr std::int32_t EVENING_START = 18;
constexpr std::int32_t EVENING_LISTED_FROM = 14;

bool isWestern(std::string_view language) { return language == "en" || language == "de" || language == "es"; }

constexpr std::int32_t TIMED = EnumTaskType::tasktype_day_getenergy_intime_count;

} // namespace

// At 3600 seconds "en" gives 3600 - 18000 = -14400, which wraps to 72000 and so to hour 20.
// Another language with an offset of 480 minutes gives 3600 + 28800 = 32400, hour 9.
std::int32_t TaskTabs::taskHour(double serverSeconds, std::string_view language, std::int32_t deviceOffsetMinutes) {
    if (!std::isfinite(serverSeconds)) {
        return 0;
    }
    const double shifted = isWestern(language) ? serverSeconds - WESTERN_HOURS_BEHIND_UTC * SECONDS_PER_HOUR
                                               : serverSeconds + deviceOffsetMinutes * 60.0;
    double inDay = std::fmod(shifted, SECONDS_PER_DAY);
    // fmod keeps the sign of its first argument, so a shifted time before 1970 comes out negative
    // and needs a day added.
    if (inDay < 0) {
        inDay += SECONDS_PER_DAY;
    }
    return std::clamp(static_cast<std::int32_t>(inDay / SECONDS_PER_HOUR), 0, 23);
}

std::int32_t TaskTabs::deviceOffsetMinutes(double unixSeconds) {
    if (!std::isfinite(unixSeconds)) {
        return 0;
    }
    const auto at = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (localtime_r(&at, &local) == nullptr) {
        return 0;
    }
    // tm_gmtoff is in seconds and includes summer time where it applies at that moment; 19800
    // becomes 330 minutes.
    return static_cast<std::int32_t>(local.tm_gmtoff / 60);
}

bool TaskTabs::listed(const TaskVO& task, std::int32_t tab, std::int32_t level, std::int32_t hour, bool review) {
    if (level < task.level) {
        return false;
    }
    const bool mainStory = EnumTaskType::isMainStory(task.type);
    switch (tab) {
    case MAIN_TAB:
        return mainStory;
    case DAILY_TAB:
        if (task.dailyOrTotal != TaskBaseVO::DAILY || mainStory) {
            return false;
        }
        if (review && task.id == REVIEW_HIDDEN_TASK) {
            return false;
        }
        // With param1 18 and param2 20 the task is listed at hours 14 to 19 and missing at 13 and
        // 20. For another param1 only param2 and the claimed state limit it.
        if (task.type == TIMED) {
            if (hour >= task.param2 || task.state == EnumTaskState::taskstate_awarded) {
                return false;
            }
            if (task.param1 == EVENING_START && hour < EVENING_LISTED_FROM) {
                return false;
            }
        }
        return true;
    case TOTAL_TAB:
        return task.dailyOrTotal == TaskBaseVO::TOTAL && !mainStory;
    default:
        return false;
    }
}

TaskTabs::Tasks TaskTabs::filter(const Tasks& tasks, std::int32_t tab, std::int32_t level, std::int32_t hour,
                                 bool review) {
    Tasks shown;
    for (const auto& task : tasks) {
        if (task && listed(*task, tab, level, hour, review)) {
            shown.push_back(task);
        }
    }
    return shown;
}

TaskTabs::Tasks TaskTabs::sorted(const Tasks& tasks) {
    const auto group = [](const std::shared_ptr<TaskVO>& task) {
        if (task->state == EnumTaskState::taskstate_finished) {
            return 0;
        }
        return task->state == EnumTaskState::taskstate_awarded ? 2 : 1;
    };
    Tasks ordered;
    // Nulls must go before the sort, because group dereferences each task.
    for (const auto& task : tasks) {
        if (task) {
            ordered.push_back(task);
        }
    }
    std::ranges::stable_sort(ordered, {}, group);
    return ordered;
}

// A task with param1 18 is already listed from 14 on, so from 14 to 17 this is true and its row
// stands there waiting.
bool TaskTabs::outOfHours(const TaskVO& task, std::int32_t hour) {
    return task.type == TIMED && (hour < task.param1 || hour > task.param2);
}

} // namespace vexar
