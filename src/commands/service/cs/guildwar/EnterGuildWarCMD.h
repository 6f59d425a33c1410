// The answer to entering the war ("4332"): done, the inspire bonus, the war stage and the end of the
// pioneer duels are kept (the war room that follows opens the next screen); refused, the error
// shows and the stored state stays.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_EnterGuildWar;
}

namespace vexar {

class GuildWarModel;

class EnterGuildWarCMD : public WaitedAnswerCMD<protocol::Channel2U_EnterGuildWar> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_EnterGuildWar& answer) override;

    std::shared_ptr<GuildWarModel> m_guildWarModel;
};

} // namespace vexar
