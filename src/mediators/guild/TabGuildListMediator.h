// The guild list tab's behaviour while it shows: it shows the model's list and each new one,
// sends an application behind the wait window, withdraws one through the cancel request, and asks
// for the list again on a server-time tick once the last request is more than 120 s old.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/guild/TabGuildList.h"

#include <memory>

namespace vexar {

class GuildModel;
class PingModel;
class SocketService;

class TabGuildListMediator : public WndMediator<TabGuildList> {
public:
    static constexpr double LIST_REFRESH_SECONDS = 120;

    TabGuildListMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;
    void onRegister() override;

private:
    void showList();
    void apply(std::int32_t guildId);
    void refreshWhenStale();

    std::shared_ptr<GuildModel> m_guildModel;
    std::shared_ptr<PingModel> m_pingModel;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
