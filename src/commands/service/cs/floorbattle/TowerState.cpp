/*
 * Holds the shared log line for tower answers that their commands drop for want of a state.
 */
#include "commands/service/cs/floorbattle/TowerState.h"

#include "platform/log/Log.h"

#include <string>

namespace vexar {

void TowerState::dropBeforeState(std::string_view command) {
    platform::logWarning(std::string(command) + ": a tower answer before the tower's data is dropped");
}

} // namespace vexar
