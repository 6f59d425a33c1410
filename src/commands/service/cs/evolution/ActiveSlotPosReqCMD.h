// Activates an empty charge position of a mech ("4520", U2Channel_ActiveSlotPos) behind the wait
// window; the charge pane has checked the order, the advance level and the costs.
#pragma once

#include "models/vo/ChargeSlotVO.h"
#include "platform/container/TypedCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class ActiveSlotPosReqCMD : public platform::TypedCommand<ChargeSlotVO> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const ChargeSlotVO& request) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
