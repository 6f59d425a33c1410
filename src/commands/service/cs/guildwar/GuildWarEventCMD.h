// A war event ("4504"): its table row with its end, origin guild and points, the points turned
// to the player's view by the origin alone (kept when the player's guild set it off, through
// the side table otherwise), raised as GUILD_WAR_EVENT for the map. An id the table lacks is
// dropped.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace protocol {
class Channel2U_WarEvent;
}

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildModel;
class GuildWarEventConfig;

class GuildWarEventCMD : public MessageCommand<protocol::Channel2U_WarEvent> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_WarEvent& push) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<GuildModel> m_guildModel;
    std::shared_ptr<GuildWarEventConfig> m_eventConfig;
};

} // namespace vexar
