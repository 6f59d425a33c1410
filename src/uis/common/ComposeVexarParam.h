// What a request to seat a pilot in a mech carries: the mech's and the pilot's database ids.
#pragma once

#include <cstdint>

namespace vexar {

struct ComposeVexarParam {
    std::uint32_t ms = 0;
    std::int32_t pilot = 0;
};

} // namespace vexar
