// Buys an honour-shop entry ("4444", U2Channel_BuyHonorShopItem with the entry's id and the
// count) behind the wait window; raised by the OK of the shop's exchange confirmation. The
// server checks the price and the limits.
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/common/ExchangeItemParam.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class BuyHonorShopItemReqCMD : public platform::TypedCommand<ExchangeItemParam> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const ExchangeItemParam& request) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
