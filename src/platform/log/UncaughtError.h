// Errors that escape a handler the frame loop runs: a listener, a frame, a timer, a socket, an
// HTTP answer, a loader callback. The boundary that catches one ends only that handler and
// reports it here: the report is logged at error level and handed to the handler the host has
// installed (the launcher shows it as a toast on Android and traces it elsewhere); the loop goes
// on with the next handler.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// Receives the error's message (what() of a std::exception).
using UncaughtErrorHandler = std::function<void(const std::string& message)>;

// Replaces the handler and returns the previous one. Without a handler errors are only logged.
UncaughtErrorHandler setUncaughtErrorHandler(UncaughtErrorHandler handler);

// Logs "<where> threw: <message>" and hands the message to the handler. A handler that throws
// in turn is logged and not called again for this error.
void reportUncaughtError(std::string_view where, std::exception_ptr error);

// Runs the handler; what it throws is reported as escaping from where.
template <typename Handler> void runGuarded(std::string_view where, Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        reportUncaughtError(where, std::current_exception());
    }
}

} // namespace platform
