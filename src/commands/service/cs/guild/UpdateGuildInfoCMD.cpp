/*
 * Overwrites the own guild's record in place and then announces the change.
 */
#include "commands/service/cs/guild/UpdateGuildInfoCMD.h"

#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "models/vo/GuildInfoVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guild.pb.h"

namespace vexar {

void UpdateGuildInfoCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_guildModel);
}

void UpdateGuildInfoCMD::execute(const protocol::Channel2U_UpdateGuildInfo& answer) {
    // Fills the object selfGuildInfo() points to instead of swapping it, so code that holds the
    // pointer sees the new values.
    m_guildModel->setUserGuidInfo(*m_guildModel->selfGuildInfo(), answer.tguild());
    m_dispatcher->dispatch(EnumEventType::UPDATE_GUILDINFO);
}

} // namespace vexar
