// Synchronous events by name. A dispatch calls the listeners of its type in the order they began
// to listen, inside the caller's call; a listener may dispatch again (depth first), add or
// remove listeners (the snapshot rules of Signal apply). A listener that throws is logged with
// the event's name and the remaining listeners still run.
#pragma once

#include "platform/events/Event.h"
#include "platform/signal/Signal.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>

namespace platform {

class EventDispatcher {
public:
    using Listener = std::function<void(const Event&)>;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() = default;

    Connection addEventListener(const std::string& type, Listener listener);
    template <typename T>
    Connection addEventListener(const EventKey<T>& key, Listener listener) {
        return addEventListener(std::string(key.name()), std::move(listener));
    }
    Connection addEventListenerOnce(const std::string& type, Listener listener);
    bool hasEventListener(const std::string& type) const;
    // Cuts every listener of every type; a dispatch already running calls none it has not reached.
    void removeEventListeners();

    void dispatchEvent(const Event& event);
    void dispatch(const std::string& type, std::any data = {}) { dispatchEvent(Event(type, std::move(data))); }

    // Raises the event named by key with its data, which must be of the key's type.
    template <typename T>
    void dispatch(const EventKey<T>& key, std::type_identity_t<T> data) {
        dispatchEvent(Event(key.name(), std::any(std::move(data))));
    }
    void dispatch(const EventKey<NoData>& key) { dispatchEvent(Event(key.name())); }

    // The listeners of one type, for a sender that raises it often: dispatching an event of that
    // type on it is dispatchEvent without the look-up. It lives as long as the dispatcher.
    using Channel = Signal<const Event&>;
    Channel& channel(const std::string& type) { return signalFor(type); }

private:
    using TypeSignal = Channel;
    TypeSignal& signalFor(const std::string& type);

    // Entries are never erased, so a signal outlives every dispatch running on it.
    std::unordered_map<std::string, std::unique_ptr<TypeSignal>> m_signals;
};

} // namespace platform
