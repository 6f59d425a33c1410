// The guild's members signed up for the war ("4509"): the members of the guild's list whose ids it
// names, in the list's order, become the war members, and GUILD_WAR_UPDATE_MEMBER refreshes the
// formation. The ids are kept, so a push that came before the member list is resolved again when
// the list arrives.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_SignInWarMember;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildModel;
class GuildWarModel;

class SignInWarMemberCMD : public MessageCommand<protocol::Channel2U_SignInWarMember> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_SignInWarMember& push) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<GuildModel> m_guildModel;
    std::shared_ptr<GuildWarModel> m_guildWarModel;
};

} // namespace vexar
