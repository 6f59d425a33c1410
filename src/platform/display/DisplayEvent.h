// An event raised by a display object. It reaches the listeners of its target and, when it
// bubbles, those of every ancestor up to the stage, each seeing itself as the current target.
// It travels through the ordinary EventDispatcher listeners of display objects; a listener that
// needs the target asks DisplayEvent::from(event).
#pragma once

#include "platform/events/Event.h"

#include <memory>
#include <string>

namespace platform {

class DisplayObject;

struct DisplayEvent : Event {
    // Raised on an object attached by the ordinary add (bubbles), and on one about to be
    // detached by the ordinary remove (bubbles, raised while it is still attached).
    static constexpr const char* ADDED = "added";
    static constexpr const char* REMOVED = "removed";

    explicit DisplayEvent(std::string eventType, std::any eventData = {}, bool eventBubbles = false)
        : Event(std::move(eventType), std::move(eventData)), bubbles(eventBubbles) {}

    bool bubbles = false;
    // Set by the dispatch: the object that raised the event, and the one whose listeners run.
    std::shared_ptr<DisplayObject> target;
    std::shared_ptr<DisplayObject> currentTarget;

    // The listeners of the current target still run; no ancestor hears the event.
    void stopPropagation() const { m_stopped = true; }
    bool isPropagationStopped() const { return m_stopped; }

    // The event as a display event, or nullptr when it was raised as a plain event.
    static const DisplayEvent* from(const Event& event) { return dynamic_cast<const DisplayEvent*>(&event); }

private:
    mutable bool m_stopped = false;
};

} // namespace platform
