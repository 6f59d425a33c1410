#include "commands/service/cs/guildwar/GuildWarRankCMD.h"

#include "enums/EnumEventType.h"
#include "models/GuildWarModel.h"
#include "models/vo/GuildWarRankVO.h"
#include "models/vo/GuildWarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guildwar.pb.h"

namespace vexar {

void GuildWarRankCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_guildWarModel);
}

void GuildWarRankCMD::execute(const protocol::Channel2U_GuildWarRank& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (answer.nret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nret());
        return;
    }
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
    m_guildWarModel->guildWarVO->vecGuildWarRank = std::move(rows);
    m_dispatcher->dispatch(EnumEventType::GUILD_WAR_RANK);
}

} // namespace vexar
