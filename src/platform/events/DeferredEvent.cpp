/*
 * Raises the stored event, which stays in place and can be raised again.
 */
#include "platform/events/DeferredEvent.h"

#include "platform/events/EventDispatcher.h"

namespace platform {

void DeferredEvent::raiseOn(EventDispatcher& dispatcher) const {
    if (!empty()) {
        dispatcher.dispatchEvent(m_event);
    }
}

} // namespace platform
