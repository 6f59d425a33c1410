// The member window's behaviour: close and return hide it; a promotion and a kick ask first, a
// demotion goes at once, the hand-over opens its dialog; UPDATE_GUILDMEMBER with 1 sorts and
// shows the members again. Nothing is sent while the player has no guild.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/guild/GuildMemberWnd.h"

#include <memory>

namespace vexar {

class GuildModel;

class GuildMemberWndMediator : public WndMediator<GuildMemberWnd> {
public:
    GuildMemberWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    void refresh();
    void confirmPromotion(const GuildMemberVO& member);
    void kickOrDemote(const GuildMemberVO& member);

    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
