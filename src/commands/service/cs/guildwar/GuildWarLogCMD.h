// A line of the guild's war log ("4349"): the kind and its values, split at every comma, to
// the guild war model, which makes the line and raises GUILD_WAR_LOG.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_GuildWarLog;
}

namespace vexar {

class GuildWarModel;

class GuildWarLogCMD : public MessageCommand<protocol::Channel2U_GuildWarLog> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_GuildWarLog& push) override;

private:
    std::shared_ptr<GuildWarModel> m_guildWarModel;
};

} // namespace vexar
