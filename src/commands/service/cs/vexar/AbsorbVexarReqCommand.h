// Sends an absorb (U2CHANEL_NMID_OrganSuck, with an AbsorbRequestVO) to the game server, then
// raises START_ABSORB for the tab's effect. No wait window: the tab stays usable meanwhile.
#pragma once

#include "models/vo/AbsorbRequestVO.h"
#include "platform/container/TypedCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class AbsorbVexarReqCommand : public platform::TypedCommand<AbsorbRequestVO> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const AbsorbRequestVO& request) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
