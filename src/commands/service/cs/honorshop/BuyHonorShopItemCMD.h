// The answer to an honour-shop purchase ("4445", Channel2U_BuyHonorShopItem): on success one more
// exchange counted for the entry (whatever count the answer names) with UPDATE_HONORSHOP, and the
// success text; otherwise the result code's error text. A success for an entry the shop lacks is
// logged and shows nothing, since nothing was seen to be bought. The prestige spent and the goods gained
// come by their own pushes.
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_BuyHonorShopItem;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class HonorShopModel;

class BuyHonorShopItemCMD : public MessageCommand<protocol::Channel2U_BuyHonorShopItem> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_BuyHonorShopItem& answer) override;

private:
    // False when the shop holds no such entry.
    bool countPurchase(std::int32_t entryId);

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<HonorShopModel> m_honorShopModel;
};

} // namespace vexar
