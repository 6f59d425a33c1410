/*
 * Builds the guild list over several messages in the model's listGathering and publishes it in
 * arrival order and in war score order, two lists that share the same records.
 */
#include "commands/service/cs/guild/GuildListCMD.h"

#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "models/vo/GuildInfoVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guild.pb.h"

#include <algorithm>

namespace vexar {

void GuildListCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_guildModel);
}

void GuildListCMD::execute(const protocol::Channel2U_AllGuildlist& answer) {
    auto& gathered = m_guildModel->listGathering;
    for (const auto& message : answer.vguilds()) {
        auto guild = std::make_shared<GuildInfoVO>();
        // Counts from 0 across pieces: after a first piece of 10 guilds, the next piece starts at
        // 10.
        guild->nrank = static_cast<std::int32_t>(gathered.size());
        m_guildModel->setUserGuidInfo(*guild, message);
        gathered.push_back(std::move(guild));
    }
    GuildModel::GuildList byScore = gathered;
    // The sort is stable, so equal scores keep their arrival order: scores 50, 80, 80 get
    // nscorerank 3, 1, 2, counted from 1.
    std::ranges::stable_sort(byScore, [](const auto& a, const auto& b) { return a->warscore > b->warscore; });
    for (std::size_t k = 0; k < byScore.size(); ++k) {
        byScore[k]->nscorerank = static_cast<std::int32_t>(k + 1);
    }
    if (answer.bfinished() != 0) {
        m_guildModel->vecGuild = std::make_shared<GuildModel::GuildList>(std::move(gathered));
        m_guildModel->vecSourceGuild = std::move(byScore);
        // A moved-from list has no promised content; clearing it lets the next list start again at
        // nrank 0.
        gathered.clear();
        m_guildModel->updateGuildList();
    }
    m_dispatcher->dispatch(EnumEventType::UPDATE_GUILDLIST);
}

} // namespace vexar
