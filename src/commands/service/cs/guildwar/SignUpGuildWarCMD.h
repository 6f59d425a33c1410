// The answer to signing up for the war ("4501"): done, the player's membership counts as signed
// up and GUILD_WAR_SIGNUP hides "Register"; refused, the error shows. A player who has left the
// guild meanwhile has no membership to mark, and nothing changes.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_SignUpGuildWar;
}

namespace vexar {

class GuildModel;

class SignUpGuildWarCMD : public WaitedAnswerCMD<protocol::Channel2U_SignUpGuildWar> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_SignUpGuildWar& answer) override;

    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
