// Puts a piece into a mech's slot or takes the slot's piece off ("4421", U2Channel_ChangeComponent)
// behind the wait window; raised by a card's action in the all-equipment window.
#pragma once

#include "common/ChangeEquipReqVO.h"
#include "platform/container/TypedCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class ChangeEquipReqCMD : public platform::TypedCommand<ChangeEquipReqVO> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const ChangeEquipReqVO& request) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
