// The task table ("taskconf"), read once at start-up: every task's kind, texts in the current
// language, parameters, level and award. The task messages build the player's tasks from it.
#pragma once

#include "configs/ConfigReader.h"

#include <cstdint>
#include <map>
#include <memory>

namespace vexar {

class TaskBaseVO;

class TaskConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "taskconf";

    TaskConfig();

    // The row of that id, or null.
    std::shared_ptr<TaskBaseVO> getTaskByID(std::int32_t id) const;

    // The whole table by id, for walking every row; a later row of an id replaces the earlier.
    std::map<std::int32_t, std::shared_ptr<TaskBaseVO>> dict;

private:
    void load() override;
};

} // namespace vexar
