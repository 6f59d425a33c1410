// The answer to an exchange ("4496", Channel2U_BuyHonorShopItem): the success text, or the error
// text of the result code. The items spent and the thing gained come by their own pushes.
#pragma once

#include "services/MessageCommand.h"

namespace protocol {
class Channel2U_BuyHonorShopItem;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class ExchangeItemCMD : public MessageCommand<protocol::Channel2U_BuyHonorShopItem> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_BuyHonorShopItem& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
};

} // namespace vexar
