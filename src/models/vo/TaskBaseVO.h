// One row of the task table ("taskconf"): what the task is, when the window lists it and what it
// pays. Read by TaskConfig; every TaskVO copies its row.
#pragma once

#include <cstdint>
#include <string>

namespace vexar {

class TaskBaseVO {
public:
    std::int32_t id = 0;
    // Copied along; nothing in the client reads it.
    std::int32_t preid = 0;
    // An EnumTaskType value, or 201 to 203 for the main storyline.
    std::int32_t type = 0;
    // The player level from which the task window lists the task.
    std::int32_t level = 0;
    // 1 daily, 2 total.
    std::int32_t dailyOrTotal = 0;
    std::string name;
    // Its "$1" filled and its line breaks made.
    std::string desc;
    // The target the progress is shown against; for type 12 the first hour of its span.
    std::int32_t param1 = 0;
    // 0 unless the table gives a pair; for type 12 the last hour of its span.
    std::int32_t param2 = 0;
    std::int32_t addSilver = 0;
    std::int32_t addGold = 0;
    std::int32_t addExp = 0;
    std::int32_t addEnergy = 0;
    // The location of "res/task/task<type>.png": tasks of one type share their icon.
    std::string url;

    static constexpr std::int32_t DAILY = 1;
    static constexpr std::int32_t TOTAL = 2;
};

} // namespace vexar
