// A task of the player's list: its table row with the state and the progress the server reports.
// Held by TaskModel, shown by the task window.
#pragma once

#include "models/vo/TaskBaseVO.h"

#include <cstdint>

namespace vexar {

class TaskVO : public TaskBaseVO {
public:
    TaskVO() = default;
    TaskVO(const TaskBaseVO& row, std::int32_t state, std::int32_t taskParam)
        : TaskBaseVO(row), state(state), taskParam(taskParam) {}

    // An EnumTaskState value.
    std::int32_t state = 0;
    std::int32_t taskParam = 0;
};

} // namespace vexar
