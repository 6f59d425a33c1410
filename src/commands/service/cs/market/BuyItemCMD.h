// The game server's answer to a purchase ("4247", Channel2U_BuyItem): the wait window goes; a
// success shows the toast "Purchase NAME×N successfully." naming the row's goods (nothing for a
// row id no row has), a refusal raises ERROR_CODE. No model changes: the gold, the goods and the
// market's counts follow the server's pushes.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_BuyItem;
}

namespace vexar {

class ShopConfig;

class BuyItemCMD : public MessageCommand<protocol::Channel2U_BuyItem> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_BuyItem& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<ShopConfig> m_shopConf;
};

} // namespace vexar
