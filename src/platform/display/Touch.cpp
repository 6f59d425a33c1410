/*
 * Converts a touch's stage points into an object's coordinates and tests whether its target lies
 * within an object.
 */
#include "platform/display/Touch.h"

#include "platform/display/DisplayObject.h"

namespace platform {

Point Touch::location(const DisplayObject& space) const { return space.globalToLocal(global); }

Point Touch::previousLocation(const DisplayObject& space) const { return space.globalToLocal(previousGlobal); }

Point Touch::movement(const DisplayObject& space) const {
    // Both points are converted before subtracting, so the result follows the space's scale and
    // rotation.
    const Point now = location(space);
    const Point before = previousLocation(space);
    return {now.x - before.x, now.y - before.y};
}

bool Touch::isTouching(const DisplayObject& object) const { return target && target->isInside(object); }

} // namespace platform
