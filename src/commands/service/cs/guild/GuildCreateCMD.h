// The answer to founding a guild ("4289"): the new guild becomes the own guild's record and the
// entry window closes; the membership comes with the server's membership push.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_CreateGuild;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildModel;

class GuildCreateCMD : public MessageCommand<protocol::Channel2U_CreateGuild> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_CreateGuild& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
