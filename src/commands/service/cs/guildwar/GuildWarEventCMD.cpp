/*
 * Turns a pushed war event into a fresh GuildWarEventVO and hands it to listeners through the
 * dispatcher. The table lookup comes first, since the event is built on its row. Nothing is stored
 * in the models, so the event object is the sole carrier of the data.
 */
#include "commands/service/cs/guildwar/GuildWarEventCMD.h"

#include "configs/GuildWarEventConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "models/GuildModel.h"
#include "models/vo/GuildWarEventBaseVO.h"
#include "models/vo/GuildWarEventVO.h"
#include "models/vo/UserGuildVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guildwarmap.pb.h"

namespace vexar {

void GuildWarEventCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_guildModel);
    injector.inject(m_eventConfig);
}

void GuildWarEventCMD::execute(const protocol::Channel2U_WarEvent& push) {
    const auto& wire = push.tevent();
    const auto row = m_eventConfig->getEventByID(wire.neventid());
    if (!row) {
        return;
    }
    auto event = std::make_shared<GuildWarEventVO>(row.get());
    event->nendtime = wire.nendtime();
    event->noriguild = wire.noriguild();
    // Without a guild the own id is 0, so the points of an event from a non-zero guild are
    // mirrored.
    const std::int32_t ownGuild = m_guildModel->userGuildVO ? m_guildModel->userGuildVO->nguilddbid : 0;
    const bool own = event->noriguild == ownGuild;
    event->vtiles.reserve(static_cast<std::size_t>(wire.vtiles_size()));
    for (const std::int32_t tile : wire.vtiles()) {
        // Points outside the map stay as they are; the map has no point for them.
        const bool onMap = tile >= 1 && tile <= static_cast<std::int32_t>(GlobalVar::g_guildWar_change_pos.size());
        // With own guild 7 and origin 7, point 3 stays 3; with origin 9 it becomes
        // guildWarMirror(3). The range test keeps values outside the side table from reaching the
        // lookup.
        event->vtiles.push_back(own || !onMap ? tile : GlobalVar::guildWarMirror(tile));
    }
    m_dispatcher->dispatch(EnumEventType::GUILD_WAR_EVENT, event);
}

} // namespace vexar
