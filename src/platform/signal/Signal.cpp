/*
 * Names the signal in quotes, or as "a signal" when it has no name, and passes the listener's
 * exception on.
 */
#include "platform/signal/Signal.h"

#include "platform/log/UncaughtError.h"

namespace platform::detail {

void reportListenerFailure(const std::string& signalName, std::exception_ptr error) {
    const std::string where =
        "listener of " + (signalName.empty() ? std::string("a signal") : "\"" + signalName + "\"");
    reportUncaughtError(where, std::move(error));
}

} // namespace platform::detail
