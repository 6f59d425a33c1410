// A line of the player's own war log ("4350"): the kind and its values, split at every comma,
// to the guild war model, which raises GUILD_WAR_ATTACK for a fight and GUILD_WAR_USER_LOG.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_GuildWarUserLog;
}

namespace vexar {

class GuildWarModel;

class GuildWarUserLogCMD : public MessageCommand<protocol::Channel2U_GuildWarUserLog> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_GuildWarUserLog& push) override;

private:
    std::shared_ptr<GuildWarModel> m_guildWarModel;
};

} // namespace vexar
