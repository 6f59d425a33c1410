// Named signals carrying one value each, created on first use. Windows, fight layers and
// sockets offer their signals through one of these.
#pragma once

#include "platform/signal/Signal.h"

#include <any>
#include <map>
#include <memory>
#include <string>

namespace platform {

class SignalTable {
public:
    using NamedSignal = Signal<const std::any&>;

    // The signal of that name; made on the first request.
    NamedSignal& get(const std::string& name);
    bool has(const std::string& name) const;
    // True when the signal exists and has at least one listener.
    bool hasListeners(const std::string& name) const;

    Connection add(const std::string& name, NamedSignal::Listener listener);
    Connection addOnce(const std::string& name, NamedSignal::Listener listener);
    // Dispatches only if the signal exists; an unknown name makes nothing.
    void dispatch(const std::string& name, const std::any& value = {});
    void removeAll();

private:
    std::map<std::string, std::unique_ptr<NamedSignal>, std::less<>> m_signals;
};

} // namespace platform
