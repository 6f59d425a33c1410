// One finger (or the mouse) on the stage, as a touch event reports it. The target is the object
// hit when the touch began; it stays the target until the touch ends, wherever it moves.
#pragma once

#include "platform/display/Point.h"

#include <memory>

namespace platform {

class DisplayObject;

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    // In stage coordinates.
    Point global;
    Point previousGlobal;
    std::shared_ptr<DisplayObject> target;

    Point location(const DisplayObject& space) const;
    Point previousLocation(const DisplayObject& space) const;
    // How far the touch moved since the previous report, in the space's coordinates.
    Point movement(const DisplayObject& space) const;
    // The target is the object or lies inside it.
    bool isTouching(const DisplayObject& object) const;
};

} // namespace platform
