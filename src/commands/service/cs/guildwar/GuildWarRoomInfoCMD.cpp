/*
 * Fills the shared war room from the server's push and then opens the window for the current
 * stage. The own guild is found first, as the side, the enemy and the camp of each tile all depend
 * on it. The window comes last, so it opens on a filled room. The stage is not part of the push:
 * it is the one EnterGuildWarCMD stored in the same war state.
 */
#include "commands/service/cs/guildwar/GuildWarRoomInfoCMD.h"

#include "common/MessageVO.h"
#include "configs/ShipNPCConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/GuildModel.h"
#include "models/GuildWarModel.h"
#include "models/vo/GuildVSInfoVO.h"
#include "models/vo/GuildWarRoomVO.h"
#include "models/vo/GuildWarTileVO.h"
#include "models/vo/GuildWarVO.h"
#include "models/vo/PlayerIdList.h"
#include "models/vo/ShipLevelVO.h"
#include "models/vo/UserGuildVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/guildwarroom.pb.h"
#include "tqfw/util/ObjectPool.h"

#include <algorithm>

namespace vexar {
namespace {

constexpr std::int32_t CAMP_FREE = 0;
constexpr std::int32_t CAMP_OWN = 1;
constexpr std::int32_t CAMP_ENEMY = 2;

// The free case is tested first, so holder 0 never counts as a guild. With own guild 7, holder 0
// gives 0, holder 7 gives 1 and holder 9 gives 2.
std::int32_t campOf(std::int32_t holder, std::int32_t ownGuild) {
    if (holder == 0) {
        return CAMP_FREE;
    }
    return holder == ownGuild ? CAMP_OWN : CAMP_ENEMY;
}

} // namespace

void GuildWarRoomInfoCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_guildModel);
    injector.inject(m_guildWarModel);
    injector.inject(m_shipConfig);
}

void GuildWarRoomInfoCMD::execute(const protocol::Channel2U_GuildWarRoomInfo& push) {
    const auto& message = push.twarroom();
    const std::int32_t ownGuild = m_guildModel->userGuildVO ? m_guildModel->userGuildVO->nguilddbid : 0;
    const auto& guilds = message.vsguilds();
    // An own id of 0 matches no entry, so a player without a guild takes the warning path below
    // and the room stays as it was.
    const auto own = std::find_if(guilds.begin(), guilds.end(), [ownGuild](const protocol::msgVSGuildInfo& guild) {
        return ownGuild != 0 && guild.nguilddbid() == ownGuild;
    });
    if (own == guilds.end()) {
        platform::logWarning("GuildWarRoomInfoCMD: the war room does not list the own guild " +
                             std::to_string(ownGuild) + "; ignored");
        return;
    }
    auto& state = *m_guildWarModel->guildWarVO;
    auto& room = *state.roomData;
    fillGuild(*room.myGuildInfo, *own);
    // The order of the guilds in the push decides the side: false when the own guild is listed
    // first, true otherwise.
    room.bChangeLocal = own != guilds.begin();
    // Compares addresses rather than ids, so the enemy is the first entry other than the one found
    // above.
    const auto enemy = std::find_if(guilds.begin(), guilds.end(),
                                    [&own](const protocol::msgVSGuildInfo& guild) { return &guild != &*own; });
    if (enemy != guilds.end()) {
        fillGuild(*room.enemyGuildInfo, *enemy);
    } else {
        // A fresh object replaces the old one, so no values of an earlier enemy remain when the
        // push lists the own guild alone.
        room.enemyGuildInfo = std::make_shared<GuildVSInfoVO>();
    }
    fillTiles(room, message, ownGuild);
    openByStage(state.nwarstate);
}

void GuildWarRoomInfoCMD::fillGuild(GuildVSInfoVO& guild, const protocol::msgVSGuildInfo& record) const {
    guild.shiplevel = m_shipConfig->getShipByLevel(record.nshiplv());
    // A ship level missing from the table leaves shiplevel null, and readers of it have to allow
    // for that. The current hit points come from the push and are not limited to the maximum.
    guild.guildMaxHP = guild.shiplevel ? guild.shiplevel->shipHp : 0;
    guild.guildHP = record.nguildhp();
    guild.guildID = record.nguilddbid();
    guild.guildLevel = record.nguildlv();
    guild.GuildMembers = record.nguildmembers();
    guild.guildName = record.strguildname();
    guild.guildScore = record.nguildscore();
}

void GuildWarRoomInfoCMD::fillTiles(GuildWarRoomVO& room, const protocol::msgGuildWarRoom& message,
                                    std::int32_t ownGuild) const {
    // Each push replaces all tiles, so none from an earlier room survive.
    room.vecTile.clear();
    for (const protocol::msgGuildWarTile& record : message.vtiles()) {
        const std::int32_t point = m_guildWarModel->pointOfTile(record.ntileid());
        // Point 0 means the model knows no map point for the server's tile id; the tile is
        // skipped, and vecTile can be shorter than the list received.
        if (point == 0) {
            continue;
        }
        auto tile = std::make_shared<GuildWarTileVO>();
        tile->guilddbid = record.nguilddbid();
        tile->camp = campOf(record.nguilddbid(), ownGuild);
        tile->lastawardtime = record.nlastawardtime();
        tile->roomIndex = record.nroomindex();
        tile->tileid = point;
        tile->userdbidArr = playerIdsOf(record.vuserdbids());
        room.vecTile.push_back(std::move(tile));
    }
}

// An unknown stage is logged and opens nothing, but the room data filled before this call stays.
void GuildWarRoomInfoCMD::openByStage(std::int32_t stage) {
    switch (stage) {
    case 0: {
        auto alert = ObjectPool::borrow<MessageVO>();
        alert->init(GlobalString::GUILD_WAR_ERROR_TIME);
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
        break;
    }
    case 1:
        m_dispatcher->dispatch(EnumEventType::SHOW_GUILDFORWARD);
        break;
    case 2:
        m_dispatcher->dispatch(EnumEventType::SHOW_GUILDWARFIGHT);
        break;
    default:
        platform::logWarning("GuildWarRoomInfoCMD: no window for the war stage " + std::to_string(stage));
        break;
    }
}

} // namespace vexar
