// The management menu's behaviour, by the player's role at the time of the tap: officers and the
// leader open the declaration dialog and the applicants, the leader alone the password dialog and
// (as the last member) the disband dialog; leaving asks first and then sends the leave request.
// Close hides the menu.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/guild/GuildManageWnd.h"

#include <memory>

namespace vexar {

class GuildModel;

class GuildManageWndMediator : public WndMediator<GuildManageWnd> {
public:
    GuildManageWndMediator();

protected:
    void onInject(platform::Injector& injector) override;

private:
    std::int32_t role();
    void dismiss();
    void confirmQuit();

    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
