// One level of a kind of charge slot.
#pragma once

#include <cstdint>

namespace vexar {

class ChargeLevelVO {
public:
    std::int32_t level = 0;
    // What this level adds to the base of the slot's stat (shown with one decimal).
    double param = 0;
    // Energy needed to reach the next level.
    std::int32_t levelUpEnergy = 0;
};

} // namespace vexar
