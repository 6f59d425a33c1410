/*
 * Keeps one signal per event type and hands each event to the signal of its type. A signal is made
 * when someone first listens or asks for the channel; dispatching a type nobody asked for creates
 * nothing.
 */
#include "platform/events/EventDispatcher.h"

namespace platform {

EventDispatcher::TypeSignal& EventDispatcher::signalFor(const std::string& type) {
    auto found = m_signals.find(type);
    if (found == m_signals.end()) {
        found = m_signals.emplace(type, std::make_unique<TypeSignal>(type)).first;
    }
    return *found->second;
}

Connection EventDispatcher::addEventListener(const std::string& type, Listener listener) {
    return signalFor(type).add(std::move(listener));
}

Connection EventDispatcher::addEventListenerOnce(const std::string& type, Listener listener) {
    return signalFor(type).addOnce(std::move(listener));
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto found = m_signals.find(type);
    // An entry stays after its listeners have gone, so finding one is not enough.
    return found != m_signals.end() && found->second->numListeners() > 0;
}

void EventDispatcher::removeEventListeners() {
    for (auto& entry : m_signals) {
        // Only the listeners go; the signals stay, so channel references remain valid.
        entry.second->removeAll();
    }
}

void EventDispatcher::dispatchEvent(const Event& event) {
    auto found = m_signals.find(event.type);
    if (found != m_signals.end()) {
        found->second->dispatch(event);
    }
}

} // namespace platform
