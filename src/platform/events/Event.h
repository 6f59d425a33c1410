// An event of the shared dispatcher: a type (an event name or a decimal message id) and at most
// one data value. Data is a typed record or value inside std::any; game code reads it through the
// event's typed key (as(key)), the untyped dataAs<T>() is for the platform's own events.
// Display objects raise a derived kind (display/DisplayEvent.h) through the same listeners, so
// the type is polymorphic and a listener can tell the two apart with a dynamic_cast.
#pragma once

#include "platform/events/EventKey.h"

#include <any>
#include <string>

namespace platform {

struct Event {
    std::string type;
    std::any data;

    Event() = default;
    explicit Event(std::string eventType, std::any eventData = {})
        : type(std::move(eventType)), data(std::move(eventData)) {}
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event(Event&&) = default;
    Event& operator=(const Event&) = default;
    Event& operator=(Event&&) = default;

    // The data as T, or nullptr when there is none or it holds another type.
    template <typename T>
    const T* dataAs() const {
        return std::any_cast<T>(&data);
    }

    // The data of the event named by key, or nullptr when this is another event or it carries
    // no data.
    template <typename T>
    const T* as(const EventKey<T>& key) const {
        return type == key.name() ? dataAs<T>() : nullptr;
    }
};

} // namespace platform
