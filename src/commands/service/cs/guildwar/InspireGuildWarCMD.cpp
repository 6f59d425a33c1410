/*
 * Keeps the guild's new war bonus from a successful answer and announces it; the waiting and the
 * refusal are left to the base command.
 */
#include "commands/service/cs/guildwar/InspireGuildWarCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "enums/EnumEventType.h"
#include "models/GuildWarModel.h"
#include "models/vo/GuildWarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guildwarroom.pb.h"

namespace vexar {

void InspireGuildWarCMD::injectRest(platform::Injector& injector) {
    injector.inject(m_guildWarModel);
}

void InspireGuildWarCMD::answered(const protocol::Channel2U_InspireGuildWar& answer) {
    // Stored before the event, which carries no value, so listeners have to find the new bonus in
    // the model.
    m_guildWarModel->guildWarVO->inspire = answer.neffect();
    m_dispatcher->dispatch(EnumEventType::GUILD_WAR_UPDATE_INSPIRE);
}

} // namespace vexar
