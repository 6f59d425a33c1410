/*
 * Looks signals up by name in a map; adding a listener makes the signal, while asking and
 * dispatching leave the table as it is.
 */
#include "platform/signal/SignalTable.h"

namespace platform {

SignalTable::NamedSignal& SignalTable::get(const std::string& name) {
    auto found = m_signals.find(name);
    if (found == m_signals.end()) {
        // Held by pointer because a Signal can be neither copied nor moved; the reference handed
        // out stays good as long as the table, which never erases an entry.
        found = m_signals.emplace(name, std::make_unique<NamedSignal>(name)).first;
    }
    return *found->second;
}

bool SignalTable::has(const std::string& name) const { return m_signals.contains(name); }

bool SignalTable::hasListeners(const std::string& name) const {
    const auto found = m_signals.find(name);
    return found != m_signals.end() && found->second->numListeners() > 0;
}

Connection SignalTable::add(const std::string& name, NamedSignal::Listener listener) {
    return get(name).add(std::move(listener));
}

Connection SignalTable::addOnce(const std::string& name, NamedSignal::Listener listener) {
    return get(name).addOnce(std::move(listener));
}

void SignalTable::dispatch(const std::string& name, const std::any& value) {
    auto found = m_signals.find(name);
    if (found != m_signals.end()) {
        found->second->dispatch(value);
    }
}

void SignalTable::removeAll() {
    for (auto& [name, signal] : m_signals) {
        // Only the listeners go; the signals stay, so references from get still hold.
        signal->removeAll();
    }
}

} // namespace platform
