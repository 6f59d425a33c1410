// One frame of a movie clip's timeline, as the layout runtime builds it from a layout file:
// which of the clip's parts are shown and where, the frame's label, and the named events the
// frame raises when the playhead enters it.
#pragma once

#include <any>
#include <string>
#include <vector>

namespace platform {

// A part of the clip shown on the frame, in the clip's coordinates.
struct ClipPlacement {
    // Index into the clip's parts.
    int part = 0;
    double x = 0.0;
    double y = 0.0;
    double scaleX = 1.0;
    double scaleY = 1.0;
    double rotation = 0.0;
    double alpha = 1.0;
};

// A named event with one argument ("fire", "gotoandplay" with a frame number, "hidems").
struct ClipFrameEvent {
    std::string name;
    std::any data;
};

struct ClipFrame {
    // Empty when the frame has none.
    std::string label;
    std::vector<ClipPlacement> placements;
    std::vector<ClipFrameEvent> events;
};

} // namespace platform
