/*
 * Logs a container failure, then throws it with the same text.
 */
#include "platform/container/ContainerError.h"

#include "platform/log/Log.h"

namespace platform {

void ContainerError::raise(const std::string& message) {
    logError(message);
    throw ContainerError(message);
}

} // namespace platform
