// Sends a wash operation of a pilot ("4158", U2Channel_WashPilotAttr) behind the wait window;
// raised by the wash pane. The count is always written, 0 for keeping and taking.
#pragma once

#include "models/vo/WashOperVO.h"
#include "platform/container/TypedCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class WashPilotReqCMD : public platform::TypedCommand<WashOperVO> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const WashOperVO& operation) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
