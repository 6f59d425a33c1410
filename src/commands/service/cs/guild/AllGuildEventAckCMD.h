// The event log ("4315", Channel2U_GuildEvent): for the own guild its lines replace what the log
// holds, in place and in the server's order, then UPDATE_GUILDEVENT; an answer for another guild
// is dropped. A refusal shows its error text.
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_GuildEvent;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildModel;

class AllGuildEventAckCMD : public MessageCommand<protocol::Channel2U_GuildEvent> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_GuildEvent& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
