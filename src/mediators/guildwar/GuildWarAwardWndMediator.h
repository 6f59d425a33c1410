// The war award window: a claim asks the server for that award; close and return hide the window;
// each granted claim refills the tab. When the window leaves the display for good its tab goes.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/guildwar/GuildWarAwardWnd.h"

#include <memory>

namespace vexar {

class GuildBattleConfig;
class GuildModel;
class ItemConfig;

class GuildWarAwardWndMediator : public WndMediator<GuildWarAwardWnd> {
public:
    GuildWarAwardWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;
    void onRemove() override;

private:
    std::shared_ptr<GuildModel> m_guildModel;
    std::shared_ptr<GuildBattleConfig> m_battleConfig;
    std::shared_ptr<ItemConfig> m_itemConfig;
};

} // namespace vexar
