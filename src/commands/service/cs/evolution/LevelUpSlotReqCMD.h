// Upgrades the charge at a position of a mech ("4516", U2Channel_LevelUpSlot) behind the wait
// window, consuming the fragments (one record per item, with its pieces) and the mechs picked.
#pragma once

#include "models/vo/ChargeLevelUpVO.h"
#include "platform/container/TypedCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class LevelUpSlotReqCMD : public platform::TypedCommand<ChargeLevelUpVO> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const ChargeLevelUpVO& request) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
