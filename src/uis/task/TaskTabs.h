// The rules of the task window over plain inputs: which tasks each tab lists, in which order, the
// hour that decides the timed energy tasks (type 12), and what a row shows for such a task. The
// window and its rows ask them; each can be checked against its numbers on its own.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace vexar {

class TaskVO;

class TaskTabs {
public:
    TaskTabs() = delete;

    using Tasks = std::vector<std::shared_ptr<TaskVO>>;

    static constexpr std::int32_t MAIN_TAB = 0;
    static constexpr std::int32_t DAILY_TAB = 1;
    static constexpr std::int32_t TOTAL_TAB = 2;
    // The daily task the store-review mode never lists.
    static constexpr std::int32_t REVIEW_HIDDEN_TASK = 8;

    // The hour (0 to 23) of the server time in seconds: in the western editions ("en", "de",
    // "es") on a clock 5 hours behind UTC in every season, elsewhere in the device's zone
    // (its offset east of UTC in minutes).
    static std::int32_t taskHour(double serverSeconds, std::string_view language, std::int32_t deviceOffsetMinutes);
    // The device's offset east of UTC at that time, in minutes.
    static std::int32_t deviceOffsetMinutes(double unixSeconds);

    // Whether the tab lists the task for a player of that level at that task hour.
    static bool listed(const TaskVO& task, std::int32_t tab, std::int32_t level, std::int32_t hour, bool review);
    // The tasks of the list that the tab shows, in the list's order.
    static Tasks filter(const Tasks& tasks, std::int32_t tab, std::int32_t level, std::int32_t hour, bool review);
    // Finished tasks first, then locked and active ones, then awarded ones; the list's order
    // within each group.
    static Tasks sorted(const Tasks& tasks);
    // A type-12 task outside its hours: it shows "0/1", "Not Time Yet" and no button.
    static bool outOfHours(const TaskVO& task, std::int32_t hour);
};

} // namespace vexar
