// The answer to a guild-shop exchange ("4483", Channel2U_BuyHonorShopItem): "Exchange
// Successfully", one more purchase of the entry (whatever count the answer names) and
// UPDATE_GUILD_SHOP. A refusal shows its error text.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_BuyHonorShopItem;
}

namespace vexar {

class GuildModel;

class BuyGuildShopItemCMD : public WaitedAnswerCMD<protocol::Channel2U_BuyHonorShopItem> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_BuyHonorShopItem& answer) override;

    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
