// One row of the arena's daily rank reward: the range of ranks it covers and what it gives.
#pragma once

#include <cstdint>

namespace vexar {

class PVPAwardVO {
public:
    std::int32_t min = 0;
    // Inclusive.
    std::int32_t max = 0;
    std::int32_t honor = 0;
    std::int32_t prestige = 0;
    std::int32_t silver = 0;
};

} // namespace vexar
