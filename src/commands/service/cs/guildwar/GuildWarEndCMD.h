// The end of the war ("4339"): won when the winning guild is the player's own. The sound "win" or
// "fail" plays, GUILD_WAR_END carries the outcome to the war map, and the war records are asked
// for again. A player without a guild counts as having lost.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
class SoundManager;
}

namespace protocol {
class Channel2U_GuildWarEnd;
}

namespace vexar {

class GuildModel;

class GuildWarEndCMD : public MessageCommand<protocol::Channel2U_GuildWarEnd> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_GuildWarEnd& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<GuildModel> m_guildModel;
    std::shared_ptr<platform::SoundManager> m_sounds;
};

} // namespace vexar
