// An event to raise later, with its data: the follow-up of a loaded group, the OK of an alert. It
// is made only from a typed key and data of the key's type, so whatever raises it later raises an
// event its listeners can read. An empty one raises nothing.
#pragma once

#include "platform/events/Event.h"

#include <string>
#include <type_traits>
#include <utility>

namespace platform {

class EventDispatcher;

class DeferredEvent {
public:
    DeferredEvent() = default;
    // An event without data needs no more than its key.
    DeferredEvent(const EventKey<NoData>& key) : m_event(key.name()) {}

    template <typename T> static DeferredEvent of(const EventKey<T>& key, std::type_identity_t<T> data) {
        return DeferredEvent(Event(key.name(), std::any(std::move(data))));
    }

    bool empty() const { return m_event.type.empty(); }
    // The event's name; empty for none.
    const std::string& type() const { return m_event.type; }
    // The data it will carry when it is the event of key, else nullptr.
    template <typename T> const T* as(const EventKey<T>& key) const { return m_event.as(key); }

    // Raises it on the dispatcher; an empty one raises nothing.
    void raiseOn(EventDispatcher& dispatcher) const;

private:
    explicit DeferredEvent(Event event) : m_event(std::move(event)) {}

    Event m_event;
};

} // namespace platform
