// The guild entry window's close and return buttons, the guild home's opening and the creation's
// success (REMOVE_GUILDENTRY) hide it for reuse; when it leaves the display for good its tabs go.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/guild/GuildEntryWnd.h"

namespace vexar {

class GuildEntryWndMediator : public WndMediator<GuildEntryWnd> {
public:
    GuildEntryWndMediator();

protected:
    void onWire(platform::Wiring& wiring) override;
    void onRemove() override;

private:
    void hide();
};

} // namespace vexar
