// The answer to inspiring the guild ("4348"): done, the new bonus is kept and
// GUILD_WAR_UPDATE_INSPIRE shows it; refused, the error shows.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_InspireGuildWar;
}

namespace vexar {

class GuildWarModel;

class InspireGuildWarCMD : public WaitedAnswerCMD<protocol::Channel2U_InspireGuildWar> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_InspireGuildWar& answer) override;

    std::shared_ptr<GuildWarModel> m_guildWarModel;
};

} // namespace vexar
