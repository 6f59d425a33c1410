// Objects that offer named signals, each carrying one value of any type: windows, the fight's
// layers and the sockets. Their owners and mediators listen by name; a name that was never
// created has no signal, so listening to it does nothing and raising it reaches nobody.
#pragma once

#include "platform/signal/Connection.h"
#include "platform/signal/SignalTable.h"

#include <any>
#include <string>

namespace vexar {

class ISignalDispatcher {
public:
    using Listener = platform::SignalTable::NamedSignal::Listener;

    virtual ~ISignalDispatcher() = default;

    // Raises the named signal with the value when it exists and has a listener; says whether it did.
    virtual bool dispatchSignals(const std::string& name, const std::any& data = {}) = 0;
    // Adds the listener (removed after its first call when once is set) when the signal exists;
    // otherwise nothing happens and the connection returned is empty.
    virtual platform::Connection addSignalListener(const std::string& name, Listener listener,
                                                   bool once = false) = 0;
    // Cuts the listener when the signal exists.
    virtual void removeSignalListener(const std::string& name, platform::Connection& listener) = 0;
    virtual bool hasSignalListener(const std::string& name) const = 0;
    virtual bool hasSignal(const std::string& name) const = 0;
    // Creates the signal when it does not exist yet; an existing one keeps its listeners.
    virtual void initSignal(const std::string& name) = 0;
};

} // namespace vexar
