// One bet of the casino's day ("casinoconf"): its number in the day (1 for the first), its price
// in gold and the range of its win.
#pragma once

#include <cstdint>

namespace vexar {

class CasinoVO {
public:
    std::int32_t id = 0;
    std::int32_t costGold = 0;
    std::int32_t getMaxGold = 0;
    std::int32_t getMinGold = 0;
};

} // namespace vexar
