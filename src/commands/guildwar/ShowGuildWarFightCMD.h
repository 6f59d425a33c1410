// Opens the guild war map on SHOW_GUILDWARFIGHT (the room push in the map's state, or the end
// of the pioneer duels): full screen from the window cache, filled with the player, the map
// table and the room with the road buffs, the city's chat panel hosted on it, and the player
// placed on the first point that lists him. Each opening draws the halos of this room anew.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class GuildWarMapConfig;
class GuildWarModel;
class SelfModel;
class TQViewManager;

class ShowGuildWarFightCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<GuildWarModel> m_guildWarModel;
    std::shared_ptr<GuildWarMapConfig> m_mapConfig;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
