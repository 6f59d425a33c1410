/*
 * Finds the guild of the answer in the loaded guild list and marks its row in place.
 */
#include "commands/service/cs/guild/ApplyJoinGuildCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guild.pb.h"
#include "models/vo/GuildInfoVO.h"

#include <algorithm>

namespace vexar {

void ApplyJoinGuildCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_guildModel);
}

void ApplyJoinGuildCMD::answered(const protocol::Channel2U_ApplyJoinGuild& answer) {
    // With no list loaded there is no row to mark, and no redraw is raised.
    if (!m_guildModel->vecGuild) {
        return;
    }
    const auto& guilds = *m_guildModel->vecGuild;
    const auto row = std::ranges::find_if(guilds, [&](const auto& guild) {
        // The pointer is tested first because the list may hold empty entries.
        return guild && guild->nguilddbid == answer.nguilddbid();
    });
    if (row == guilds.end()) {
        // A guild that is not in the list changes nothing, so UPDATE_GUILDLIST is not raised.
        return;
    }
    (*row)->bApplied = true;
    m_dispatcher->dispatch(EnumEventType::UPDATE_GUILDLIST);
}

} // namespace vexar
