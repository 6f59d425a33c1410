// The pioneer duels' behaviour while the window is on screen: it refreshes on
// GUILD_WAR_UPDATE_PIONEERS, counts down on the server clock, and at the end of the pioneer
// phase takes the window off the screen (not disposed: its playback runs on) and opens the war
// map; the close button takes it off the same way and opens nothing.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/guildwar/GuildWarPioneerWnd.h"

#include <memory>

namespace vexar {

class GuildWarModel;

class GuildWarPioneerWndMediator : public WndMediator<GuildWarPioneerWnd> {
public:
    GuildWarPioneerWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;
    void onRegister() override;

private:
    std::shared_ptr<GuildWarModel> m_guildWarModel;
};

} // namespace vexar
