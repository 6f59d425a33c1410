/*
 * Subscribes a gesture to its target's touch events and forwards at most one touch per event to
 * the derived class's onTouch.
 */
#include "platform/ui/Gesture.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/TouchEvent.h"
#include "platform/log/Log.h"

namespace platform {

Gesture::Gesture(const std::shared_ptr<DisplayObject>& target) : m_target(target) {
    if (!target) {
        logWarning("Gesture: no target given; the gesture sees no touches");
        return;
    }
    // The listener captures a plain pointer, because a shared one held by the target's own
    // listener would keep the target alive.
    DisplayObject* const watched = target.get();
    m_listening = target->addEventListener(TouchEvent::TOUCH, [this, watched](const Event& event) {
        const auto* touches = TouchEvent::from(event);
        if (touches == nullptr) {
            return;
        }
        if (const Touch* touch = touches->getTouch(*watched)) {
            onTouch(*touch);
        }
    });
}

} // namespace platform
