// Buys energy ("4261", no body) behind the wait window; raised by the OK of the energy purchase
// confirmation (BattleModel::buyEnergyConfirmation).
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class BuyEnergyReqCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
