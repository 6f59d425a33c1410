// The guild-war ranking ("4357", Channel2U_GuildWarRank): its rows replace the held ones in the
// war state and GUILD_WAR_RANK is raised. No window shows them.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_GuildWarRank;
}

namespace vexar {

class GuildWarModel;

class GuildWarRankCMD : public WaitedAnswerCMD<protocol::Channel2U_GuildWarRank> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_GuildWarRank& answer) override;

    std::shared_ptr<GuildWarModel> m_guildWarModel;
};

} // namespace vexar
