// The troops a pair can stand in. Only the main and the help troop have slots on the player
// record (troopVec1, troopVec3); the secondary troop is known to the server alone.
#pragma once

#include <cstdint>

namespace vexar {

struct EnumTroopID {
    static constexpr std::int32_t troopid_none = 0;
    static constexpr std::int32_t troopid_main = 1;
    static constexpr std::int32_t troopid_secondary = 2;
    static constexpr std::int32_t troopid_help = 3;
    static constexpr std::int32_t troopid_count = 4;
};

} // namespace vexar
