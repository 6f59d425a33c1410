// Both guilds' current state ("4337"): the player's guild refreshes the own record and, by its
// place in the list, the side rule; the first other guild refreshes the enemy's. Ship levels and
// maximum hit points stay as the room set them. Then GUILD_WAR_INFO redraws the map.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_VSGuildInfo;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildModel;
class GuildWarModel;

class VSGuildInfoCMD : public MessageCommand<protocol::Channel2U_VSGuildInfo> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_VSGuildInfo& push) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<GuildModel> m_guildModel;
    std::shared_ptr<GuildWarModel> m_guildWarModel;
};

} // namespace vexar
