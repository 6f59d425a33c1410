// One training slot of the evolution chamber as the training table describes it: its index and
// what unlocking it costs.
#pragma once

#include <cstdint>

namespace vexar {

class TrainingBaseVO {
public:
    // The slot index, 0 to 5.
    std::int32_t id = 0;
    // The player level from which the slot unlocks for silver; below it only for gold.
    std::int32_t reqLevel = 0;
    std::int32_t silver = 0;
    std::int32_t gold = 0;
};

} // namespace vexar
