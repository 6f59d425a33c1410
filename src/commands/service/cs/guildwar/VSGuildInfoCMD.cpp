/*
 * Sorts the guilds of a push into own and enemy and refreshes the two records of the room in
 * place. refresh writes only the fields the message carries, which is why the records are updated
 * and not replaced.
 */
#include "commands/service/cs/guildwar/VSGuildInfoCMD.h"

#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "models/GuildWarModel.h"
#include "models/vo/GuildVSInfoVO.h"
#include "models/vo/GuildWarRoomVO.h"
#include "models/vo/GuildWarVO.h"
#include "models/vo/UserGuildVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guildwarmap.pb.h"

#include <vector>

namespace vexar {
namespace {

void refresh(GuildVSInfoVO& guild, const protocol::msgVSGuildInfo& wire) {
    guild.guildHP = wire.nguildhp();
    guild.guildID = wire.nguilddbid();
    guild.guildLevel = wire.nguildlv();
    guild.GuildMembers = wire.nguildmembers();
    guild.guildName = wire.strguildname();
    guild.guildScore = wire.nguildscore();
}

} // namespace

void VSGuildInfoCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_guildModel);
    injector.inject(m_guildWarModel);
}

void VSGuildInfoCMD::execute(const protocol::Channel2U_VSGuildInfo& push) {
    auto& room = *m_guildWarModel->guildWarVO->roomData;
    const std::int32_t ownGuild = m_guildModel->userGuildVO ? m_guildModel->userGuildVO->nguilddbid : 0;
    std::vector<const protocol::msgVSGuildInfo*> others;
    bool ownSeen = false;
    for (int index = 0; index < push.vsguilds_size(); ++index) {
        const auto& guild = push.vsguilds(index);
        // Without a membership ownGuild is 0, so normally no entry matches; the own record and the
        // side rule then stay as they were, and the first entry goes to the enemy.
        if (!ownSeen && guild.nguilddbid() == ownGuild) {
            ownSeen = true;
            refresh(*room.myGuildInfo, guild);
            // The own guild at index 0 gives false, at index 1 true.
            room.bChangeLocal = index != 0;
        } else {
            // Points into the push, so it is valid only during this call.
            others.push_back(&guild);
        }
    }
    // A push with the own guild alone leaves the enemy's record unchanged.
    if (!others.empty()) {
        refresh(*room.enemyGuildInfo, *others.front());
    }
    m_dispatcher->dispatch(EnumEventType::GUILD_WAR_INFO);
}

} // namespace vexar
