/*
 * Fixes the sliding axis to X and leaves the rest to SwipePane.
 */
#include "uis/common/HorSwipePane.h"

namespace vexar {

HorSwipePane::HorSwipePane(platform::Point startPt, std::int32_t interval, double aniTime)
    : SwipePane(Axis::X, startPt, interval, aniTime) {}

} // namespace vexar
