/*
 * Searches the display tree by name and works on the stage at an object's centre, either asking
 * what a touch there would hit or sending one.
 */
#include "soak/StageTouch.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

namespace vexar::soak {

// The object passed in is never matched itself, and a hidden child ends its branch, since the
// recursive call returns at once.
std::shared_ptr<platform::DisplayObject> visibleBelow(const std::shared_ptr<platform::DisplayObject>& object,
                                                      std::string_view name) {
    const auto* container = object ? object->asContainer() : nullptr;
    if (container == nullptr || !object->visible()) {
        return nullptr;
    }
    for (const auto& child : container->children()) {
        if (child->visible() && child->name() == name) {
            return child;
        }
        if (auto found = visibleBelow(child, name)) {
            return found;
        }
    }
    return nullptr;
}

namespace {

platform::Point centreOf(const platform::DisplayObject& object) {
    const platform::Rect bounds = object.getBounds(nullptr);
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

} // namespace

bool touchReaches(const platform::DisplayObject& object) {
    platform::Stage* stage = object.stage();
    if (stage == nullptr) {
        return false;
    }
    const auto hit = stage->hitTest(centreOf(object));
    return hit && hit->isInside(object);
}

// True means only that the stage was given the touch; touchReaches tells whether the object would
// be hit.
bool touchCentre(const platform::DisplayObject& object) {
    platform::Stage* stage = object.stage();
    if (stage == nullptr) {
        return false;
    }
    // Taken once before the finger goes down, so both phases share one point even if the first
    // moves the object.
    const platform::Point centre = centreOf(object);
    stage->handleTouch(0, platform::TouchPhase::Began, centre);
    stage->handleTouch(0, platform::TouchPhase::Ended, centre);
    return true;
}

} // namespace vexar::soak
