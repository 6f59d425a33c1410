// One training mode of the training table: how long a training of the mode lasts, the effect it
// is shown with and the extra rate on its silver price. Modes are addressed by their place in the
// table's list, which is the wire mode minus one.
#pragma once

#include <cstdint>
#include <string>

namespace vexar {

class TrainingModeVO {
public:
    std::int32_t id = 0;
    std::string name;
    // Hours.
    std::int32_t time = 0;
    std::int32_t silver = 0;
    // What a training card shows until its first countdown tick.
    std::int32_t gold = 0;
    // Percent, whole.
    std::int32_t addExpRate = 0;
    // A fraction: 0.05 adds 5% to the silver price.
    double exAddRate = 0;
};

} // namespace vexar
