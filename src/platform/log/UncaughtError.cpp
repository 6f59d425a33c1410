/*
 * Turns an exception caught at a boundary into one log line and one call of the installed handler.
 * The log comes first, so the error is on record even if the handler then throws.
 */
#include "platform/log/UncaughtError.h"

#include "platform/log/Log.h"

namespace platform {
namespace {

UncaughtErrorHandler& currentHandler() {
    static UncaughtErrorHandler handler;
    return handler;
}

// Rethrows to reach the object behind the pointer. The pointer must not be null, which the caller
// checks first.
std::string messageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& thrown) {
        return thrown.what();
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace

UncaughtErrorHandler setUncaughtErrorHandler(UncaughtErrorHandler handler) {
    UncaughtErrorHandler previous = std::move(currentHandler());
    currentHandler() = std::move(handler);
    return previous;
}

void reportUncaughtError(std::string_view where, std::exception_ptr error) {
    const std::string message = error ? messageOf(error) : std::string("unknown exception");
    std::string line(where);
    line += " threw: ";
    line += message;
    logError(line);
    // A copy: the handler may replace itself.
    const UncaughtErrorHandler handler = currentHandler();
    if (!handler) {
        return;
    }
    try {
        handler(message);
    } catch (...) {
        // Only logged: going back through reportUncaughtError would call the throwing handler
        // again.
        logError("the uncaught-error handler threw on: " + message + " (" +
                 messageOf(std::current_exception()) + ")");
    }
}

} // namespace platform
