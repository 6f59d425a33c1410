/*
 * Raises the wait window, then sends the bare request id. GuildWarRankCMD handles the answer and
 * stores the ranking, so this command keeps no result itself.
 */
#include "commands/service/cs/guildwar/GuildWarRankReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/SocketService.h"
#include "services/ids/GuildWarIds.h"

namespace vexar {

void GuildWarRankReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void GuildWarRankReqCMD::execute() {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_GuildWarRank);
}

} // namespace vexar
