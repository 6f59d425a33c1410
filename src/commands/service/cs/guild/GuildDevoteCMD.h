// The answer to a donation ("4305", Channel2U_DevoteGuild): for the own guild the kind joins
// today's donations once, with UPDATE_GUILDINFO; a kind already listed changes nothing. A refusal
// shows its error text.
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_DevoteGuild;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildModel;

class GuildDevoteCMD : public MessageCommand<protocol::Channel2U_DevoteGuild> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_DevoteGuild& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<GuildModel> m_guildModel;
};

} // namespace vexar
