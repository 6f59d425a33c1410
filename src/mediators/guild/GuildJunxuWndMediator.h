// The guild supplies' behaviour: the sign-in sent behind the wait window; the close button goes
// back to the guild home over a fresh city, the return button hides the supplies. They refresh
// on UPDATE_GUILD_SIGN.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/guild/GuildJunxuWnd.h"

#include <memory>

namespace vexar {

class GuildModel;
class SocketService;

class GuildJunxuWndMediator : public WndMediator<GuildJunxuWnd> {
public:
    GuildJunxuWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    std::shared_ptr<GuildModel> m_guildModel;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
