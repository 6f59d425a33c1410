/*
 * Writes the founded guild into the model's own record and then has the entry window removed.
 */
#include "commands/service/cs/guild/GuildCreateCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guild.pb.h"

namespace vexar {

void GuildCreateCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_guildModel);
}

void GuildCreateCMD::answered(const protocol::Channel2U_CreateGuild& answer) {
    // The existing record is filled in place, by the same call EnterGuildAckCMD uses on entry.
    m_guildModel->setUserGuidInfo(*m_guildModel->selfGuildInfo(), answer.tguild());
    m_dispatcher->dispatch(EnumEventType::REMOVE_GUILDENTRY);
}

} // namespace vexar
