// The answer to entering the guild ("4291", Channel2U_EnterGuild): the day's donations, sign-in
// and shop counts into the own record, the guild's record and its buildings into the model, then
// the guild's resources and SHOW_GUILD. A refusal shows its error text.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_EnterGuild;
}

namespace vexar {

class GuildBuildConfig;
class GuildModel;

class EnterGuildAckCMD : public WaitedAnswerCMD<protocol::Channel2U_EnterGuild> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_EnterGuild& answer) override;

    std::shared_ptr<GuildModel> m_guildModel;
    std::shared_ptr<GuildBuildConfig> m_guildBuildConfig;
};

} // namespace vexar
