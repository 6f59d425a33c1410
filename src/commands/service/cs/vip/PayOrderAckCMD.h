// The game server's order number (4467): written into the product being paid, which then goes
// to the platform kit. An answer without an order number, or with no product being paid, pays
// nothing and says so (NETWORK_ERR). On the editions whose store gives a proof of purchase the
// order is kept with its buyer first (PayReceipts::keepOrder).
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_PayOrder;
}

namespace vexar {

class LoginModel;
class PlatformModel;
class SelfModel;

class PayOrderAckCMD : public MessageCommand<protocol::Channel2U_PayOrder> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_PayOrder& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<PlatformModel> m_platformModel;
    std::shared_ptr<LoginModel> m_loginModel;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
