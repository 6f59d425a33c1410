// The guild-war ranking ("4357", Channel2U_GuildWarRank): its rows replace the held ones in the
// war state and GUILD_WAR_RANK is raised. No window shows them.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_GuildWarRank;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildWarModel;

class GuildWarRankCMD : public MessageCommand<protocol::Channel2U_GuildWarRank> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_GuildWarRank& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<GuildWarModel> m_guildWarModel;
};

} // namespace vexar
