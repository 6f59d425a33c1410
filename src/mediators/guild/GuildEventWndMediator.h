// The event log window's buttons: close and return both hide it for reuse. When it leaves the
// display for good its tab goes with it.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/guild/GuildEventWnd.h"

namespace vexar {

class GuildEventWndMediator : public WndMediator<GuildEventWnd> {
public:
    GuildEventWndMediator();

protected:
    void onRemove() override;
};

} // namespace vexar
