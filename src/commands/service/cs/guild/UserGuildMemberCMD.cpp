/*
 * Takes a membership push into the model and raises its event only when both model updates are
 * done.
 */
#include "commands/service/cs/guild/UserGuildMemberCMD.h"

#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guild.pb.h"

namespace vexar {

void UserGuildMemberCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_guildModel);
}

void UserGuildMemberCMD::execute(const protocol::Channel2U_UserGuildMember& answer) {
    m_guildModel->updateGuildMember(answer.vmember());
    // Must follow updateGuildMember: the applied marks depend on the applications it has just
    // taken in.
    m_guildModel->updateGuildList();
    m_dispatcher->dispatch(EnumEventType::UPDATE_HAS_GUILD);
}

} // namespace vexar
