// The answer to a management act ("4300", Channel2U_ManageGuildMember): for the own guild a hand-
// over closes its window (REMOVE_GUILDTRANSFER) and a new password closes its window and says so;
// a refusal shows its error and drops the applicant it named from the applicant list.
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_ManageGuildMember;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildModel;

class ManageGuildAckCMD : public MessageCommand<protocol::Channel2U_ManageGuildMember> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_ManageGuildMember& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
