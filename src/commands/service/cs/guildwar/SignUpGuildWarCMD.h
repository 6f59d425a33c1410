// The answer to signing up for the war ("4501"): done, the player's membership counts as signed
// up and GUILD_WAR_SIGNUP hides "Register"; refused, the error shows. A player who has left the
// guild meanwhile has no membership to mark, and nothing changes.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_SignUpGuildWar;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildModel;

class SignUpGuildWarCMD : public MessageCommand<protocol::Channel2U_SignUpGuildWar> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_SignUpGuildWar& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
