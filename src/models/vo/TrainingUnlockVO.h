// What the training tab asks of an unlock: the slot, and 1 for the early unlock for gold or 0
// for the unlock for silver.
#pragma once

#include <cstdint>

namespace vexar {

struct TrainingUnlockVO {
    std::int32_t id = 0;
    std::int32_t flag = 0;
};

} // namespace vexar
