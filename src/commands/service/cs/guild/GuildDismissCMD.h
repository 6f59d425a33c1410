// The guild was disbanded ("4316", Channel2U_GuildDismiss): the wait window goes (the push ends
// the leader's own disbanding), and a player who had opened the guild home goes back to the city
// and leaves the guild (during a fight, the fight's end takes him there).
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
class TQViewManager;

class GuildDismissCMD : public MessageCommand<protocol::Channel2U_GuildDismiss> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_GuildDismiss& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<GuildModel> m_guildModel;
    std::shared_ptr<TQViewManager> m_viewManager;
};

} // namespace vexar
