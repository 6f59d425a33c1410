// A position in some display object's coordinates (pixels; y grows downwards).
#pragma once

namespace platform {

struct Point {
    double x = 0.0;
    double y = 0.0;

    friend bool operator==(const Point&, const Point&) = default;
};

} // namespace platform
