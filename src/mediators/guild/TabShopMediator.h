// The guild shop tab's behaviour: it reads the shop building, the own record and the guild from
// the model at every page; an exchange is sent behind the wait window and held back from a second
// tap until its answer; a view opens the entry's preview, whose middle button only closes it.
// UPDATE_GUILD_SHOP rebuilds the page.
#pragma once

#include "mediators/PaidRequestGate.h"
#include "mediators/WndMediator.h"
#include "uis/guild/TabShop.h"

#include <memory>

namespace vexar {

class GuildModel;
class GuildShopConfig;
class HonorShopBaseVO;
class SocketService;

class TabShopMediator : public WndMediator<TabShop> {
public:
    TabShopMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;
    void onRegister() override;

private:
    void exchange(const HonorShopBaseVO& entry);
    void preview(const HonorShopBaseVO& entry);

    std::shared_ptr<GuildModel> m_guildModel;
    std::shared_ptr<GuildShopConfig> m_guildShopConfig;
    std::shared_ptr<SocketService> m_socketServ;
    PaidRequestGate m_gate;
};

} // namespace vexar
