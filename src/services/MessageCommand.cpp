/*
 * Reports a null message as an error that starts with the command class's readable name.
 */
#include "services/MessageCommand.h"

#include "platform/container/TypeName.h"
#include "platform/log/Log.h"

namespace vexar {

void reportMissingMessage(std::type_index commandClass) {
    platform::logError(platform::readableTypeName(commandClass) +
                       ": a message event came without its message");
}

} // namespace vexar
