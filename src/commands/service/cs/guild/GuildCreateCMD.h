// The answer to founding a guild ("4289"): the new guild becomes the own guild's record and the
// entry window closes; the membership comes with the server's membership push.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_CreateGuild;
}

namespace vexar {

class GuildModel;

class GuildCreateCMD : public WaitedAnswerCMD<protocol::Channel2U_CreateGuild> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_CreateGuild& answer) override;

    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
