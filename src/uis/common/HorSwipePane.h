// A pane that slides pages in from the left (APPEND_PREV) or the right (APPEND_NEXT): the paged
// lists, and the mech screens that show one mech per page.
#pragma once

#include "uis/common/SwipePane.h"

namespace vexar {

class HorSwipePane : public SwipePane {
public:
    // The pane rests at the start point; interval is the page width.
    HorSwipePane(platform::Point startPt, std::int32_t interval, double aniTime = DEFAULT_ANI_TIME);
};

} // namespace vexar
