// The points ranking: close hides it; every guild list that arrives refills it with the guilds
// by war score.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/guildwar/GuildWarRankWnd.h"

#include <memory>

namespace vexar {

class GuildModel;

class GuildWarRankWndMediator : public WndMediator<GuildWarRankWnd> {
public:
    GuildWarRankWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
