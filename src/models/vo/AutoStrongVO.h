// One step of an automatic strengthening run, as the result window lists it: its number from 1,
// the stored levels and main attribute values before and after it, and its silver.
#pragma once

#include <cstdint>

namespace vexar {

class AutoStrongVO {
public:
    std::int32_t count = 0;
    std::int32_t lastLevel = 0;
    std::int32_t level = 0;
    std::int32_t lastPower = 0;
    std::int32_t power = 0;
    std::int32_t silver = 0;
};

} // namespace vexar
