// The one implementation of ISignalDispatcher over a table of named signals, shared by the
// sockets, the views that are not windows (BaseView) and the windows, so the six operations
// behave alike everywhere.
#pragma once

#include "tqfw/signal/ISignalDispatcher.h"

namespace vexar {

class SignalDispatcher : public ISignalDispatcher {
public:
    bool dispatchSignals(const std::string& name, const std::any& data = {}) override;
    platform::Connection addSignalListener(const std::string& name, Listener listener,
                                           bool once = false) override;
    void removeSignalListener(const std::string& name, platform::Connection& listener) override;
    bool hasSignalListener(const std::string& name) const override;
    bool hasSignal(const std::string& name) const override;
    void initSignal(const std::string& name) override;

protected:
    // Cuts every listener of every signal; the signals themselves stay.
    void removeAllSignalListeners() { _signals.removeAll(); }

    platform::SignalTable _signals;
};

} // namespace vexar
