// What the training tab asks of a start: the mode (1 to 4), the slot and the database id of the
// pair in it (0 when the slot holds none).
#pragma once

#include <cstdint>

namespace vexar {

struct TrainingStartVO {
    std::int32_t mode = 1;
    std::int32_t idx = 0;
    std::uint32_t dbid = 0;
};

} // namespace vexar
