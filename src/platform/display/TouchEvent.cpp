/*
 * Finds the event's touches on a display object. Both searches share one test and return pointers
 * into the event's own list, so they are good only as long as that list is.
 */
#include "platform/display/TouchEvent.h"

namespace platform {
namespace {

// A missing phase or a negative id matches any touch.
bool matches(const Touch& touch, const DisplayObject& target, std::optional<TouchPhase> phase, int id) {
    return touch.isTouching(target) && (!phase || touch.phase == *phase) && (id < 0 || touch.id == id);
}

} // namespace

const Touch* TouchEvent::getTouch(const DisplayObject& target, std::optional<TouchPhase> phase, int id) const {
    for (const Touch& touch : touches) {
        if (matches(touch, target, phase, id)) {
            return &touch;
        }
    }
    return nullptr;
}

std::vector<const Touch*> TouchEvent::getTouches(const DisplayObject& target, std::optional<TouchPhase> phase) const {
    std::vector<const Touch*> found;
    for (const Touch& touch : touches) {
        if (matches(touch, target, phase, -1)) {
            found.push_back(&touch);
        }
    }
    return found;
}

} // namespace platform
