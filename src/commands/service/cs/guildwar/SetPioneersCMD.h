// The answer to setting the pioneers ("4507"): done, the server's slots replace the guild's pioneers
// and GUILD_WAR_UPDATE_PIONEERS shows them; refused, the error shows and the slots stay.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_SetPioneers;
}

namespace vexar {

class GuildWarModel;

class SetPioneersCMD : public WaitedAnswerCMD<protocol::Channel2U_SetPioneers> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_SetPioneers& answer) override;

    std::shared_ptr<GuildWarModel> m_guildWarModel;
};

} // namespace vexar
