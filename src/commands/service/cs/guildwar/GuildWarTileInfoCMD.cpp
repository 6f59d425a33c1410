/*
 * Translates one changed tile from the server's numbering and guild ids into the player's view,
 * stores it in the war model and then announces it. The model must be able to place the tile, or
 * the work ends after the wait window is gone.
 */
#include "commands/service/cs/guildwar/GuildWarTileInfoCMD.h"

#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "models/GuildWarModel.h"
#include "models/vo/GuildWarTileVO.h"
#include "models/vo/PlayerIdList.h"
#include "models/vo/UserGuildVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guildwarmap.pb.h"

namespace vexar {
namespace {

constexpr std::int32_t FREE = 0;
constexpr std::int32_t OWN = 1;
constexpr std::int32_t ENEMY = 2;

} // namespace

void GuildWarTileInfoCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_guildModel);
    injector.inject(m_guildWarModel);
}

void GuildWarTileInfoCMD::execute(const protocol::Channel2U_GuildWarTileInfo& push) {
    // Dispatched ahead of the tile check, so that a tile the map lacks still releases the wait
    // window.
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    const auto& wire = push.twartile();
    auto tile = std::make_shared<GuildWarTileVO>();
    tile->tileid = m_guildWarModel->pointOfTile(wire.ntileid());
    if (tile->tileid == 0) {
        return;
    }
    const std::int32_t ownGuild = m_guildModel->userGuildVO ? m_guildModel->userGuildVO->nguilddbid : 0;
    tile->guilddbid = wire.nguilddbid();
    // The test for 0 must come first: a player without a guild has ownGuild 0, and free tiles
    // would otherwise count as OWN. With own guild 7, holder 0 gives 0, 7 gives 1 and 9 gives 2.
    tile->camp = tile->guilddbid == 0 ? FREE : tile->guilddbid == ownGuild ? OWN : ENEMY;
    tile->lastawardtime = wire.nlastawardtime();
    tile->roomIndex = wire.nroomindex();
    tile->userdbidArr = playerIdsOf(wire.vuserdbids());
    m_guildWarModel->updateTile(*tile);
    m_dispatcher->dispatch(EnumEventType::GUILD_WAR_UPDATE_TILE, tile);
}

} // namespace vexar
