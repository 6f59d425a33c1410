// The kind of a fight being shown (`type` of FightResultVO), set by the command that starts it.
#pragma once

#include <cstdint>

namespace vexar {

class EnumFightType final {
public:
    EnumFightType() = delete;

    // A campaign stage.
    static constexpr std::int32_t TRANSCRIPT = 1;
    static constexpr std::int32_t ARENA = 2;
    // No fight reply sets it.
    static constexpr std::int32_t FRIENDS = 3;
    static constexpr std::int32_t MINE = 4;
    // No fight reply sets it.
    static constexpr std::int32_t GUILD = 5;
    static constexpr std::int32_t BOSS = 6;
    // A tower floor.
    static constexpr std::int32_t CLIMBFLOOR = 7;
    static constexpr std::int32_t DAILYBATTLE = 8;
};

} // namespace vexar
