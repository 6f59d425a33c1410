// The answer to an application ("4298"): the guild's row of the list is marked applied and
// the list shown again; a refusal shows its error.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_ApplyJoinGuild;
}

namespace vexar {

class GuildModel;

class ApplyJoinGuildCMD : public WaitedAnswerCMD<protocol::Channel2U_ApplyJoinGuild> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_ApplyJoinGuild& answer) override;

    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
