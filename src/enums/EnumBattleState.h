// The state of one campaign stage for the player. The client sets only active (a stage just
// opened) and pass (a stage won); the others come from the server. Above active counts as passed.
#pragma once

#include <cstdint>

namespace vexar {

class EnumBattleState final {
public:
    EnumBattleState() = delete;

    static constexpr std::int32_t battlestate_lock = 0;
    static constexpr std::int32_t battlestate_active = 1;
    static constexpr std::int32_t battlestate_pass = 2;
    static constexpr std::int32_t battlestate_working = 3;
    static constexpr std::int32_t battlestate_getting = 4;
    static constexpr std::int32_t battlestate_gettted = 5;
};

} // namespace vexar
