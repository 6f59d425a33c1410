// A pane that slides pages in from above (APPEND_PREV) or below (APPEND_NEXT).
#pragma once

#include "uis/common/SwipePane.h"

namespace vexar {

class VertSwipePane : public SwipePane {
public:
    // The pane rests at the start point; interval is the page height.
    VertSwipePane(platform::Point startPt, std::int32_t interval, double aniTime = DEFAULT_ANI_TIME);
};

} // namespace vexar
