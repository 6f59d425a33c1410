// The answer to a management act ("4300", Channel2U_ManageGuildMember): for the own guild a hand-
// over closes its window (REMOVE_GUILDTRANSFER) and a new password closes its window and says so;
// a refusal shows its error and drops the applicant it named from the applicant list.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_ManageGuildMember;
}

namespace vexar {

class GuildModel;

class ManageGuildAckCMD : public WaitedAnswerCMD<protocol::Channel2U_ManageGuildMember> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_ManageGuildMember& answer) override;
    void refused(const protocol::Channel2U_ManageGuildMember& answer) override;

    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
