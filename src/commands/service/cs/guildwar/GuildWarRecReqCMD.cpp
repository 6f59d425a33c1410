/*
 * Shows the wait window and sends the request id with no data. GuildWarRecCMD rebuilds the bracket
 * when the answer comes, so the one already held stays in place until then.
 */
#include "commands/service/cs/guildwar/GuildWarRecReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/SocketService.h"
#include "services/ids/GuildWarIds.h"

namespace vexar {

void GuildWarRecReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void GuildWarRecReqCMD::execute() {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_GuildWarRec);
}

} // namespace vexar
