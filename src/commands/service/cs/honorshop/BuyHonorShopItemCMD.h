// The answer to an honour-shop purchase ("4445", Channel2U_BuyHonorShopItem): on success one more
// exchange counted for the entry (whatever count the answer names) with UPDATE_HONORSHOP, and the
// success text; otherwise the result code's error text. A success for an entry the shop lacks is
// logged and shows nothing, since nothing was seen to be bought. The prestige spent and the goods gained
// come by their own pushes.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_BuyHonorShopItem;
}

namespace vexar {

class HonorShopModel;

class BuyHonorShopItemCMD : public WaitedAnswerCMD<protocol::Channel2U_BuyHonorShopItem> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_BuyHonorShopItem& answer) override;

    // False when the shop holds no such entry.
    bool countPurchase(std::int32_t entryId);

    std::shared_ptr<HonorShopModel> m_honorShopModel;
};

} // namespace vexar
