// The answer to a guild-shop exchange ("4483", Channel2U_BuyHonorShopItem): "Exchange
// Successfully", one more purchase of the entry (whatever count the answer names) and
// UPDATE_GUILD_SHOP. A refusal shows its error text.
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

class GuildModel;

class BuyGuildShopItemCMD : public MessageCommand<protocol::Channel2U_BuyHonorShopItem> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_BuyHonorShopItem& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
