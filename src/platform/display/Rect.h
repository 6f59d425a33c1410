// An axis-aligned rectangle: bounds, clip rectangles, texture regions and scale-9 grids.
#pragma once

#include "platform/display/Point.h"

namespace platform {

struct Rect {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return !(width > 0.0) || !(height > 0.0); }

    // The left and top edges belong to the rectangle, the right and bottom ones to its neighbours.
    bool contains(Point point) const {
        return point.x >= x && point.y >= y && point.x < right() && point.y < bottom();
    }
    // The overlap; an empty rectangle at the nearer corner when there is none.
    Rect intersection(const Rect& other) const;
    // The smallest rectangle holding both.
    Rect united(const Rect& other) const;

    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace platform
