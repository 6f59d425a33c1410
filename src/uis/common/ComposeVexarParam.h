// What U2CHANEL_NMID_ComposeVexar carries to its request: the mech and the pilot to put into it.
#pragma once

#include <cstdint>

namespace vexar {

struct ComposeVexarParam {
    std::uint32_t ms = 0;
    std::int32_t pilot = 0;
};

} // namespace vexar
