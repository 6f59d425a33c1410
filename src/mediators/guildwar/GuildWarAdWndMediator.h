// The guild war's rules window: close and return hide it. When it leaves the display for good its
// pages go with it.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/guildwar/GuildWarAdWnd.h"

namespace vexar {

class GuildWarAdWndMediator : public WndMediator<GuildWarAdWnd> {
public:
    GuildWarAdWndMediator();

protected:
    void onRemove() override;
};

} // namespace vexar
