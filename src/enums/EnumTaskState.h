// The state of a task (`state` of TaskVO, `ntaskstate` on the wire).
#pragma once

#include <cstdint>

namespace vexar {

class EnumTaskState final {
public:
    EnumTaskState() = delete;

    static constexpr std::int32_t taskstate_lock = 0;
    static constexpr std::int32_t taskstate_active = 1;
    // Done; the award waits to be claimed.
    static constexpr std::int32_t taskstate_finished = 2;
    static constexpr std::int32_t taskstate_awarded = 3;
};

} // namespace vexar
