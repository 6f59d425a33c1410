// The player's tower state as BattleModel's auto-climb countdown reads it. NOTE: holds only the
// fields the countdown reads; the tower adds the rest with its data answer.
#pragma once

#include <cstdint>

namespace vexar {

class ClimbFloorDataVO {
public:
    // 0 while auto-climbing.
    std::int32_t nmode = 0;
    // Server seconds at which the auto-climb began.
    double nautobegintime = 0;
    std::int32_t nmaxfloor = 0;
    std::int32_t nculfloor = 0;
};

} // namespace vexar
