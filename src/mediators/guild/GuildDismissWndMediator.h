// The disband dialog's behaviour: an empty password shows "Please enter your password"; otherwise
// the disbanding is sent, and the dismissal push takes the player to the city. Closing hides it.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/guild/GuildDismissWnd.h"

#include <memory>
#include <string>

namespace vexar {

class GuildModel;

class GuildDismissWndMediator : public WndMediator<GuildDismissWnd> {
public:
    GuildDismissWndMediator();

protected:
    void onInject(platform::Injector& injector) override;

private:
    void send(const std::string& password);

    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
