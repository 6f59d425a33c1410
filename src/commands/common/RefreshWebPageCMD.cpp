/*
 * Writes one info line to the log and changes no state.
 */
#include "commands/common/RefreshWebPageCMD.h"

#include "platform/log/Log.h"

namespace vexar {

void RefreshWebPageCMD::execute() {
    platform::logInfo("REFRESH_WEBPAGE: the client runs in no web page, so there is no page to refresh");
}

} // namespace vexar
