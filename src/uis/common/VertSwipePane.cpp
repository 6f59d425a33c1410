/*
 * Fixes the pane's axis to Y, so slides move it only vertically.
 */
#include "uis/common/VertSwipePane.h"

namespace vexar {

VertSwipePane::VertSwipePane(platform::Point startPt, std::int32_t interval, double aniTime)
    : SwipePane(Axis::Y, startPt, interval, aniTime) {}

} // namespace vexar
