// Asks for the player's tower state ("4436", no body), without the wait window: the tower entry
// asks for it before the first tower window, and the auto-climb countdown asks while the server
// climbs.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class FloorDataReqCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
