// The store-review mask that the launcher lays over the client when the loading screen goes on
// a screen whose width is a multiple of 1024: the packaged picture twice, once mirrored
// vertically above UPPER_EDGE and once upright below LOWER_EDGE, in units of a 1024-wide
// design scaled by the screen width / 1024. It takes no touches. A model for the drawing.
#pragma once

#include <string>

namespace vexar {

struct AuditMask {
    static constexpr double DESIGN_WIDTH = 1024;
    static constexpr double UPPER_EDGE = 43;
    static constexpr double LOWER_EDGE = 725;

    // Loaded smoothed from the plain packaged path, not through the resource lookup.
    std::string picture = "res/ui/mask.png";
    double scale = 1;
};

} // namespace vexar
