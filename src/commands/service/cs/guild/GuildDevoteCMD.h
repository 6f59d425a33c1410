// The answer to a donation ("4305", Channel2U_DevoteGuild): for the own guild the kind joins
// today's donations once, with UPDATE_GUILDINFO; a kind already listed changes nothing. A refusal
// shows its error text.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_DevoteGuild;
}

namespace vexar {

class GuildModel;

class GuildDevoteCMD : public WaitedAnswerCMD<protocol::Channel2U_DevoteGuild> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_DevoteGuild& answer) override;

    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
