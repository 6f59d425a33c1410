// The player's tower state: one record held by BattleModel, created by the first floor-data
// answer and from then on only overwritten field by field, so every reader sees its current
// values.
#pragma once

#include <cstdint>

namespace vexar {

class ClimbFloorDataVO {
public:
    // The floor the next challenge fights.
    std::int32_t nculfloor = 0;
    // The highest floor reached: the player's tower record and the top of an auto-climb.
    std::int32_t nmaxfloor = 0;
    // Where the last auto-climb stopped.
    std::int32_t nstopfloor = 0;
    // Resets left today, and resets a day at the player's VIP level.
    std::int32_t nresetremain = 0;
    std::int32_t nmaxremain = 0;
    // Tries left today.
    std::int32_t ntryremain = 0;
    // 0 while the server auto-climbs; any other value (a fight, a stop) is no climb.
    std::int32_t nmode = 0;
    // Server seconds at which the running auto-climb began; 0 after a stop.
    std::int32_t nautobegintime = 0;
    // False while an auto-climb award waits to be collected.
    bool baward = true;
    // The floor at which the running or last auto-climb began.
    std::int32_t nautobeginfloor = 0;
    // Tries bought today.
    std::int32_t nbuytrycount = 0;
};

} // namespace vexar
