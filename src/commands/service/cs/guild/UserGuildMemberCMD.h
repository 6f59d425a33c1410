// The membership push ("4296", Channel2U_UserGuildMember): the player's membership and
// applications, the applied marks of the guild list, then UPDATE_HAS_GUILD for the home and the
// chat panel.
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_UserGuildMember;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildModel;

class UserGuildMemberCMD : public MessageCommand<protocol::Channel2U_UserGuildMember> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_UserGuildMember& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
