/*
 * Converts the received ranking into a new list, puts it in the war state and announces it. The
 * event carries no data, so listeners have to read the list from the model.
 */
#include "commands/service/cs/guildwar/GuildWarRankCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "enums/EnumEventType.h"
#include "models/GuildWarModel.h"
#include "models/vo/GuildWarRankVO.h"
#include "models/vo/GuildWarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guildwar.pb.h"

namespace vexar {

void GuildWarRankCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_guildWarModel);
}

void GuildWarRankCMD::answered(const protocol::Channel2U_GuildWarRank& answer) {
    auto rows = std::make_shared<GuildWarVO::RankList>();
    for (const auto& entry : answer.vsguilds()) {
        auto row = std::make_shared<GuildWarRankVO>();
        row->nwarrank = entry.nwarrank();
        row->nguilddbid = entry.nguilddbid();
        row->nguildlv = entry.nguildlv();
        row->strname = entry.strname();
        row->strkingname = entry.strkingname();
        rows->push_back(std::move(row));
    }
    // The whole list is swapped in rather than edited, so a holder of the previous one keeps it
    // unchanged. An answer without guilds leaves an empty list, not a null one.
    m_guildWarModel->guildWarVO->vecGuildWarRank = std::move(rows);
    m_dispatcher->dispatch(EnumEventType::GUILD_WAR_RANK);
}

} // namespace vexar
