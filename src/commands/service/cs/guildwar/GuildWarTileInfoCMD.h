// One point of the war map changed ("4333"): the wait window of a move goes, the point's record
// (its holder's side by the player's guild, its id turned to the player's view by the side
// rule) goes into the room and to the map with GUILD_WAR_UPDATE_TILE. A tile outside the map
// changes nothing.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_GuildWarTileInfo;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildModel;
class GuildWarModel;

class GuildWarTileInfoCMD : public MessageCommand<protocol::Channel2U_GuildWarTileInfo> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_GuildWarTileInfo& push) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<GuildModel> m_guildModel;
    std::shared_ptr<GuildWarModel> m_guildWarModel;
};

} // namespace vexar
