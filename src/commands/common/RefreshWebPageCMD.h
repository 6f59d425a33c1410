// Runs on REFRESH_WEBPAGE, which asks a hosting web page to reload the client. These editions
// never run inside a web page, so there is no page to ask: the request is logged and nothing
// else happens. Nothing in the client raises the event.
#pragma once

#include "platform/container/TypedCommand.h"

namespace vexar {

class RefreshWebPageCMD : public platform::TypedCommand<platform::NoData> {
public:
    void execute() override;
};

} // namespace vexar
