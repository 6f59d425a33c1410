// The answer to an application ("4298"): the guild's row of the list is marked applied and
// the list shown again; a refusal shows its error.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_ApplyJoinGuild;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildModel;

class ApplyJoinGuildCMD : public MessageCommand<protocol::Channel2U_ApplyJoinGuild> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_ApplyJoinGuild& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
