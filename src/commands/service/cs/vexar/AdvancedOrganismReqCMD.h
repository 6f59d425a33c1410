// Sends an advance (U2CHANEL_NMID_AdvancedOrganism, with an AdvanceRequestVO) to the game server
// behind the wait window.
#pragma once

#include "models/vo/AdvanceRequestVO.h"
#include "platform/container/TypedCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class AdvancedOrganismReqCMD : public platform::TypedCommand<AdvanceRequestVO> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const AdvanceRequestVO& request) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
