// One row of the strengthening price table: a shown level and the base silver price of reaching
// the level after it. Read by StrongConfig.
#pragma once

#include <cstdint>

namespace vexar {

class StrongVO {
public:
    std::int32_t lv = 0;
    std::int32_t costSilver = 0;
};

} // namespace vexar
