// An event of the shared dispatcher: a type (an event name or a decimal message id) and at most
// one data value. Data is a typed record or value inside std::any; use dataAs<T>() to read it.
// Display objects raise a derived kind (display/DisplayEvent.h) through the same listeners, so
// the type is polymorphic and a listener can tell the two apart with a dynamic_cast.
#pragma once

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
};

} // namespace platform
