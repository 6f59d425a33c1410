// The guild shop window's buttons: close and return both hide it, showing the guild home again.
// When it leaves the display for good its tab goes with it.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/guild/GuildShopWnd.h"

namespace vexar {

class GuildShopWndMediator : public WndMediator<GuildShopWnd> {
public:
    GuildShopWndMediator();

protected:
    void onRemove() override;
};

} // namespace vexar
