// What the advance tab asks the server for: the mech to advance and the twin it consumes (0 when
// the advance consumes none), both by database id.
#pragma once

#include <cstdint>

namespace vexar {

class AdvanceRequestVO {
public:
    std::uint32_t target = 0;
    std::uint32_t meterial = 0;
};

} // namespace vexar
