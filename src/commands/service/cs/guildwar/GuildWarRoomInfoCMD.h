// The war room ("4341", after the answer to entering): the own guild and the enemy with their
// ships' hit points (the maximum from the ship-level table, 0 for a level it lacks), the side of
// the map the own guild stands on, and the tiles under their points; then, by the war stage, the
// alert that the war has not started, the pioneer duels or the war map. A room that does not list
// the own guild is logged and changes nothing.
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace protocol {
class Channel2U_GuildWarRoomInfo;
class msgVSGuildInfo;
class msgGuildWarRoom;
} // namespace protocol

namespace platform {
class EventDispatcher;
}

namespace vexar {

class GuildModel;
class GuildVSInfoVO;
class GuildWarModel;
class GuildWarRoomVO;
class ShipNPCConfig;

class GuildWarRoomInfoCMD : public MessageCommand<protocol::Channel2U_GuildWarRoomInfo> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_GuildWarRoomInfo& push) override;

private:
    void fillGuild(GuildVSInfoVO& guild, const protocol::msgVSGuildInfo& record) const;
    void fillTiles(GuildWarRoomVO& room, const protocol::msgGuildWarRoom& message, std::int32_t ownGuild) const;
    void openByStage(std::int32_t stage);

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<GuildModel> m_guildModel;
    std::shared_ptr<GuildWarModel> m_guildWarModel;
    std::shared_ptr<ShipNPCConfig> m_shipConfig;
};

} // namespace vexar
