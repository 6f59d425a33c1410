// The typed name of an event: the text that listeners, bindings and the dispatcher see, bound at
// compile time to the type of the data the event carries (NoData for an event without any).
// Game code raises events through EventDispatcher::dispatch(key, value) and reads them through
// Event::as(key), so a payload of the wrong type fails to compile, while the event's name stays
// the one the game gives it.
#pragma once

#include <string_view>

namespace platform {

// The data of an event that carries none.
struct NoData {};

template <typename T>
class EventKey {
public:
    using Data = T;

    constexpr explicit EventKey(const char* name) : m_name(name) {}

    constexpr const char* name() const { return m_name; }

    friend constexpr bool operator==(const EventKey& left, const EventKey& right) {
        return std::string_view(left.m_name) == std::string_view(right.m_name);
    }

private:
    const char* m_name;
};

} // namespace platform
