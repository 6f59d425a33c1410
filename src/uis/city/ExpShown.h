// The player's experience inside the level as the head-up display and the level-up window show
// it. Past the last row of the level ladder a level spans nothing (it starts and ends at the
// ladder's ceiling): its bar is full and both figures show that ceiling. Experience never shows
// below 0.
#pragma once

#include <cstdint>
#include <string>

namespace vexar {

class PlayerVO;

struct ExpShown {
    std::int32_t current = 0;
    std::int32_t maximum = 0;

    static ExpShown of(const PlayerVO& player);
    // "current/maximum".
    std::string text() const;
};

} // namespace vexar
