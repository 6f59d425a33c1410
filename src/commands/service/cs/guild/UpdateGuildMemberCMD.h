// A member or applicant changed ("4320", Channel2U_UpdataGuildMember): the player himself rewrites
// his own record in place (the day's sign-in and shop counts stay) with UPDATE_GUILDMEMBER 1; an
// applicant is added or updated, a player of no standing leaves the lists, a member is added or
// updated once a member list has come.
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_UpdataGuildMember;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildModel;

class UpdateGuildMemberCMD : public MessageCommand<protocol::Channel2U_UpdataGuildMember> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_UpdataGuildMember& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
