// The root of the display tree: the screen's size, the notifications the object container
// announces views from, and touch dispatch. The platform's input layer reports each touch with
// handleTouch; the stage finds the object under it (passing over invisible and untouchable
// objects, hitting alpha-0 ones, falling back to the stage itself) and raises a TouchEvent there.
#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Touch.h"
#include "platform/signal/Signal.h"

#include <memory>
#include <vector>

namespace platform {

class Stage final : public DisplayObjectContainer {
public:
    Stage(double width, double height);

    double stageWidth() const { return m_width; }
    double stageHeight() const { return m_height; }
    void setStageSize(double width, double height);

    // An object attached beneath the stage by the ordinary add, or detached from beneath it by
    // the ordinary remove (raised while it is still attached). Each arrival is paired with at
    // most one departure. Glue code connects these to the object container's announcements.
    Signal<std::shared_ptr<DisplayObject>> addedBeneath{"addedBeneath"};
    Signal<std::shared_ptr<DisplayObject>> removedFromBeneath{"removedFromBeneath"};

    // A touch began, moved or ended at a point in stage coordinates. A second begin of an active
    // touch, or a move or end of an unknown one, is logged and ignored.
    void handleTouch(int id, TouchPhase phase, Point global);
    // The touches that have begun and not ended.
    const std::vector<Touch>& activeTouches() const { return m_touches; }

    // The stage itself when nothing else is hit, so touches on empty space still have a target.
    std::shared_ptr<DisplayObject> hitTest(Point local) override;

private:
    void beginTouch(int id, Point global);
    void dispatchTouches(std::size_t changed);

    double m_width;
    double m_height;
    std::vector<Touch> m_touches;
};

} // namespace platform
