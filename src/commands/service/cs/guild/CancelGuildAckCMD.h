// The answer to withdrawing an application or leaving the guild ("4307"): the guild state is
// forgotten; a player who left his guild (not an applicant) goes back to the city.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_CancleGuild;
}

namespace vexar {

class GuildModel;

class CancelGuildAckCMD : public WaitedAnswerCMD<protocol::Channel2U_CancleGuild> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_CancleGuild& answer) override;

    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
