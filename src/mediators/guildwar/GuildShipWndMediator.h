// The guild ship lobby's buttons: the awards, the formation and the bracket open over it; "Join
// Battle" hides the lobby and asks to enter the war; close hides it. Every server second, hidden
// or not, the countdown moves on.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/guildwar/GuildShipWnd.h"

namespace vexar {

class GuildShipWndMediator : public WndMediator<GuildShipWnd> {
public:
    GuildShipWndMediator();

protected:
    void onWire(platform::Wiring& wiring) override;
};

} // namespace vexar
