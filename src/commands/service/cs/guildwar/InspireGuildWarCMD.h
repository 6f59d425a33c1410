// The answer to inspiring the guild ("4348"): done, the new bonus is kept and
// GUILD_WAR_UPDATE_INSPIRE shows it; refused, the error shows.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_InspireGuildWar;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildWarModel;

class InspireGuildWarCMD : public MessageCommand<protocol::Channel2U_InspireGuildWar> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_InspireGuildWar& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<GuildWarModel> m_guildWarModel;
};

} // namespace vexar
