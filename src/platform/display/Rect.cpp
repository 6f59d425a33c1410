/*
 * Overlap and union are worked out on edges, then turned back into origin and size.
 */
#include "platform/display/Rect.h"

#include <algorithm>

namespace platform {

Rect Rect::intersection(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Holding right at or beyond left keeps the width from going negative: spans 0..10 and 20..30
    // give left 20, right 20, width 0.
    const double right = std::max(left, std::min(this->right(), other.right()));
    const double bottom = std::max(top, std::min(this->bottom(), other.bottom()));
    return {left, top, right - left, bottom - top};
}

Rect Rect::united(const Rect& other) const {
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

} // namespace platform
