// Typed callbacks: listeners are called in the order they were added. A dispatch works on a
// snapshot of the listeners: one added during the dispatch runs from the next dispatch on, one
// removed during the dispatch is not called if it has not run yet, and a once-listener is cut
// before it is called. A listener that throws ends there: it is reported as an uncaught error
// (platform/log/UncaughtError.h) and the others still run.
#pragma once

#include "platform/signal/Connection.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

namespace detail {
void reportListenerFailure(const std::string& signalName, std::exception_ptr error);
}

template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    // The name appears in the log when a listener throws.
    explicit Signal(std::string name) : m_name(std::move(name)) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Connection add(Listener listener) { return connect(std::move(listener), false); }
    Connection addOnce(Listener listener) { return connect(std::move(listener), true); }

    void remove(Connection& connection) { connection.disconnect(); }

    void removeAll() {
        for (auto& slot : m_slots) {
            slot->connected = false;
        }
        if (m_dispatching == 0) {
            m_slots.clear();
        }
    }

    void dispatch(Args... args) {
        // The listeners present at the start are called in place: slots are only appended while a
        // dispatch runs and erased once the outermost one is over, so each stays where it is.
        const std::size_t count = m_slots.size();
        if (count == 0) {
            return;
        }
        ++m_dispatching;
        for (std::size_t i = 0; i < count; ++i) {
            Slot& slot = *m_slots[i];
            if (!slot.connected) {
                continue;
            }
            if (slot.once) {
                slot.connected = false;
            }
            invoke(slot, args...);
        }
        if (--m_dispatching == 0) {
            prune();
        }
    }

    std::size_t numListeners() const {
        return static_cast<std::size_t>(
            std::count_if(m_slots.begin(), m_slots.end(), [](const auto& slot) { return slot->connected; }));
    }

    const std::string& name() const { return m_name; }

private:
    struct Slot : detail::SlotState {
        Listener listener;
    };

    Connection connect(Listener listener, bool once) {
        if (m_dispatching == 0) {
            prune();
        }
        auto slot = std::make_shared<Slot>();
        slot->listener = std::move(listener);
        slot->once = once;
        m_slots.push_back(slot);
        return Connection(slot);
    }

    void invoke(Slot& slot, Args&... args) {
        try {
            slot.listener(args...);
        } catch (...) {
            detail::reportListenerFailure(m_name, std::current_exception());
        }
    }

    void prune() {
        std::erase_if(m_slots, [](const auto& slot) { return !slot->connected; });
    }

    std::string m_name;
    std::vector<std::shared_ptr<Slot>> m_slots;
    // How many dispatches of this signal are running (a listener may dispatch it again).
    int m_dispatching = 0;
};

} // namespace platform
