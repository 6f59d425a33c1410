// One slot of the activity window, made afresh at every opening: which panel (0 to 10), whether
// it is offered (state 0 or above) and the record its panel is filled with when it is selected.
#pragma once

#include "uis/activity/ActivitySlotData.h"

#include <cstdint>

namespace vexar {

class ActivityVO {
public:
    static constexpr std::int32_t SHOWN = 0;
    static constexpr std::int32_t HIDDEN = -1;

    std::int32_t id = 0;
    std::int32_t state = SHOWN;
    ActivitySlotData data;
};

} // namespace vexar
