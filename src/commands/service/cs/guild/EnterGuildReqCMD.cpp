/*
 * Raises the wait window and then sends a bare message id.
 */
#include "commands/service/cs/guild/EnterGuildReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/SocketService.h"
#include "services/ids/GuildIds.h"

namespace vexar {

void EnterGuildReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void EnterGuildReqCMD::execute() {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    // No guild id goes along; EnterGuildAckCMD takes the guild's data from the answer.
    m_socketServ->send(EnumProto::U2CHANEL_NMID_EnterGuild);
}

} // namespace vexar
