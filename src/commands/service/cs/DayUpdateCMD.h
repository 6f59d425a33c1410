// The server's day change (CHANEL2U_NMID_DayUpdate, no body): resets every daily counter the
// client holds, without asking the server, each followed by the event that refreshes the
// windows showing it. The steps run in a fixed order, so the events arrive as UPDATE_COLLECT,
// UPDATE_BATTLE, UPDATE_HONORSHOP, UPDATE_MARKET, UPDATE_CHAT, UPDATE_DAY, UPDATE_DAILYBATTLE, then
// the guild's UPDATE_GUILDINFO, UPDATE_GUILD_SIGN and UPDATE_GUILD_SHOP.
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class BattleModel;
class DailyBattleModel;
class GuildModel;
class GuildShopConfig;
class HonorShopModel;
class PayawardConfig;
class SelfModel;
class ShopConfig;
class VipConfig;

class DayUpdateCMD : public MessageCommand<NoBody> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    void resetCollections();
    void resetRedPackets();
    void resetBattles();
    void resetHonorShop();
    void resetMarket();
    void resetSignup();
    void resetChat();
    void resetDailyBattles();
    void resetGuild();

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<BattleModel> m_battleModel;
    std::shared_ptr<HonorShopModel> m_honorShopModel;
    std::shared_ptr<DailyBattleModel> m_dailybattleModel;
    std::shared_ptr<VipConfig> m_vipConf;
    std::shared_ptr<ShopConfig> m_shopConf;
    std::shared_ptr<PayawardConfig> m_payAwardConf;
    std::shared_ptr<GuildModel> m_guildModel;
    std::shared_ptr<GuildShopConfig> m_guildShopConf;
};

} // namespace vexar
