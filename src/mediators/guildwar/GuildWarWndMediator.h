// The war records window: its buttons open the rules and the points ranking, close hides it; a
// bracket that arrives refills it, hidden or not.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/guildwar/GuildWarWnd.h"

namespace vexar {

class GuildWarWndMediator : public WndMediator<GuildWarWnd> {
public:
    GuildWarWndMediator();

protected:
    void onWire(platform::Wiring& wiring) override;
};

} // namespace vexar
