// The guild was disbanded ("4316", Channel2U_GuildDismiss): the wait window goes (the push ends
// the leader's own disbanding), and a player who had opened the guild home goes back to the city
// and leaves the guild.
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_GuildDismiss;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildModel;

class GuildDismissCMD : public MessageCommand<protocol::Channel2U_GuildDismiss> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_GuildDismiss& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
