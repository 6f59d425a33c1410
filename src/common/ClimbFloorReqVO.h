// What the tower window asks of a climb: fight a floor (mode 1 with the floor) or start the
// server's auto-climb (mode 0, no floor).
#pragma once

#include <cstdint>

namespace vexar {

struct ClimbFloorReqVO {
    static constexpr std::int32_t MODE_AUTO = 0;
    static constexpr std::int32_t MODE_FIGHT = 1;

    std::int32_t mode = MODE_FIGHT;
    std::int32_t floorid = 0;
};

} // namespace vexar
