// Seats a pilot in a mech ("4124", U2Channel_ComposeVexar) behind the wait window; raised by the
// mech picker and the preview in drive mode and by the pilot windows.
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/common/ComposeVexarParam.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class ComposeVexarReqCMD : public platform::TypedCommand<ComposeVexarParam> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const ComposeVexarParam& request) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
