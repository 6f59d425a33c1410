/*
 * Puts a check for the signal's existence or listeners in front of the signal table's operations,
 * so that only initSignal brings a new name into being and the other calls quietly do nothing for
 * an unknown one.
 */
#include "tqfw/signal/SignalDispatcher.h"

namespace vexar {

bool SignalDispatcher::dispatchSignals(const std::string& name, const std::any& data) {
    if (!_signals.hasListeners(name)) {
        return false;
    }
    _signals.dispatch(name, data);
    return true;
}

platform::Connection SignalDispatcher::addSignalListener(const std::string& name, Listener listener,
                                                         bool once) {
    if (!_signals.has(name)) {
        return {};
    }
    return once ? _signals.addOnce(name, std::move(listener)) : _signals.add(name, std::move(listener));
}

void SignalDispatcher::removeSignalListener(const std::string& name, platform::Connection& listener) {
    // The name only decides whether to act; the connection is cut whichever signal it belongs to.
    if (_signals.has(name)) {
        listener.disconnect();
    }
}

bool SignalDispatcher::hasSignalListener(const std::string& name) const {
    return _signals.hasListeners(name);
}

bool SignalDispatcher::hasSignal(const std::string& name) const {
    return _signals.has(name);
}

void SignalDispatcher::initSignal(const std::string& name) {
    if (!_signals.has(name)) {
        _signals.get(name);
    }
}

} // namespace vexar
