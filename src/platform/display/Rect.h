// An axis-aligned rectangle: bounds, clip rectangles, texture regions and scale-9 grids.
#pragma once

#include "platform/display/Point.h"

#include <algorithm>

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
    Rect intersection(const Rect& other) const {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        const double right = std::max(left, std::min(this->right(), other.right()));
        const double bottom = std::max(top, std::min(this->bottom(), other.bottom()));
        return {left, top, right - left, bottom - top};
    }
    // The smallest rectangle holding both.
    Rect united(const Rect& other) const {
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace platform
