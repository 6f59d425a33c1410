// What U2CHANEL_NMID_FinishRefrash carries to its request: the pilot-school slot whose cooldown
// is to end now, and the flag the server expects (always 1 from the school).
#pragma once

#include <cstdint>

namespace vexar {

struct FinishRefrashParam {
    std::int32_t id = 0;
    std::int32_t flag = 1;
};

} // namespace vexar
