#include "platform/signal/Signal.h"

#include "platform/log/Log.h"

namespace platform::detail {

void reportListenerFailure(const std::string& signalName, const char* what) {
    std::string message = "listener of ";
    message += signalName.empty() ? std::string("a signal") : "\"" + signalName + "\"";
    message += " threw: ";
    message += what;
    logError(message);
}

} // namespace platform::detail
