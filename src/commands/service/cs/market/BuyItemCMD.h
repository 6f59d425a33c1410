// The game server's answer to a purchase ("4247", Channel2U_BuyItem): the wait window goes; a
// success shows the toast "Purchase NAME×N successfully." naming the row's goods (nothing for a
// row id no row has), a refusal raises ERROR_CODE. No model changes: the gold, the goods and the
// market's counts follow the server's pushes.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_BuyItem;
}

namespace vexar {

class ShopConfig;

class BuyItemCMD : public WaitedAnswerCMD<protocol::Channel2U_BuyItem> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_BuyItem& answer) override;

    std::shared_ptr<ShopConfig> m_shopConf;
};

} // namespace vexar
