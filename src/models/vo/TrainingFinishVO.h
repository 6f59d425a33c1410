// What ends a training: the slot, and 1 when it is ended early for gold or 0 when its end time
// has come.
#pragma once

#include <cstdint>

namespace vexar {

struct TrainingFinishVO {
    std::int32_t idx = 0;
    std::int32_t gold = 0;
};

} // namespace vexar
