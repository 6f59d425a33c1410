// Transforms the charge at a position of a mech into another kind ("4518",
// U2Channel_TransformSlot) behind the wait window; the charge pane has checked the transformer.
#pragma once

#include "models/vo/ChargeSlotVO.h"
#include "platform/container/TypedCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class TransformSlotReqCMD : public platform::TypedCommand<ChargeSlotVO> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const ChargeSlotVO& request) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
