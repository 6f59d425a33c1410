// One step of the tutorial's table (GuideConfig): the hole the overlay leaves undimmed, in the
// coordinates of its dimming holder, and whether the step takes a tap anywhere on the screen.
#pragma once

#include "platform/display/Rect.h"

namespace vexar {

struct GuideStepVO {
    platform::Rect rc;
    bool needbtn = false;
    // The hole was moved 88 px right for a stage 1136 wide.
    bool needoffset = false;
};

} // namespace vexar
