// Exchanges bag items for one offered thing ("4495", U2Channel_BuyHonorShopItem with the thing's
// id and the count) behind the wait window; raised by the OK of a preview's exchange confirmation.
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/common/ExchangeItemParam.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class ExchangeItemReqCMD : public platform::TypedCommand<ExchangeItemParam> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const ExchangeItemParam& request) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
