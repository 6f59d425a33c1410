// A piece of the member or applicant list ("4295", Channel2U_AllGuildMember): gathered by player
// until the last piece, which replaces the model's list and raises UPDATE_GUILDMEMBER with its
// type. The player's own entry becomes the own record, keeping the day's donations, sign-in and
// shop counts. A list of another guild is dropped.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_AllGuildMember;
}

namespace vexar {

class GuildModel;

class GuildMemberListAckCMD : public WaitedAnswerCMD<protocol::Channel2U_AllGuildMember> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_AllGuildMember& answer) override;

    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
