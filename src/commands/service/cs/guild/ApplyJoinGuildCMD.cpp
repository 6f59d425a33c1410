#include "commands/service/cs/guild/ApplyJoinGuildCMD.h"

#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guild.pb.h"
#include "models/vo/GuildInfoVO.h"

#include <algorithm>

namespace vexar {

void ApplyJoinGuildCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_guildModel);
}

void ApplyJoinGuildCMD::execute(const protocol::Channel2U_ApplyJoinGuild& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (answer.nret() != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, answer.nret());
        return;
    }
    if (!m_guildModel->vecGuild) {
        return;
    }
    const auto& guilds = *m_guildModel->vecGuild;
    const auto row = std::ranges::find_if(guilds, [&](const auto& guild) {
        return guild && guild->nguilddbid == answer.nguilddbid();
    });
    if (row == guilds.end()) {
        return;
    }
    (*row)->bApplied = true;
    m_dispatcher->dispatch(EnumEventType::UPDATE_GUILDLIST);
}

} // namespace vexar
