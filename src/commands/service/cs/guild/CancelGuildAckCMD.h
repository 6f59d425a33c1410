// The answer to withdrawing an application or leaving the guild ("4307"): the guild state is
// forgotten; a player who left his guild (not an applicant) goes back to the city.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_CancleGuild;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildModel;

class CancelGuildAckCMD : public MessageCommand<protocol::Channel2U_CancleGuild> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_CancleGuild& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
