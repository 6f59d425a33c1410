// Sends a gift code exactly as typed ("4329", U2Channel_CDKey) behind the wait window; raised by
// the gift-code window and by the anniversary window.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>
#include <string>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class CDKeyReqCMD : public platform::TypedCommand<std::string> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::string& code) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
