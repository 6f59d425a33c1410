/*
 * Shows the wait window and then sends a request with no field set. The window is raised first, so
 * it is already up when the request leaves; closing it is left to the handling of the answer.
 */
#include "commands/service/cs/guildwar/InspireGuildWarReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guildwarroom.pb.h"
#include "services/SocketService.h"
#include "services/ids/GuildWarRoomIds.h"

namespace vexar {

void InspireGuildWarReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void InspireGuildWarReqCMD::execute() {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_InspireGuildWar request;
    m_socketServ->send(EnumProto::U2CHANEL_NMID_GuildWarInspire, request);
}

} // namespace vexar
