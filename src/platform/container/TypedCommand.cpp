/*
 * Logs, under the command's readable class name, an event whose data was missing or of another
 * type.
 */
#include "platform/container/TypedCommand.h"

#include "platform/container/TypeName.h"
#include "platform/log/Log.h"

namespace platform {

void reportMissingData(const Event& event, std::type_index commandClass) {
    logError(readableTypeName(commandClass) + ": event " + event.type + " carries no data of the type it reads");
}

} // namespace platform
