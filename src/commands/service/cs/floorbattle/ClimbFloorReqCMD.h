// Climbs the tower ("4434"): fights the floor asked for, or starts the server's auto-climb, behind
// the wait window.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;
struct ClimbFloorReqVO;

class ClimbFloorReqCMD : public platform::TypedCommand<ClimbFloorReqVO> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const ClimbFloorReqVO& climb) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
