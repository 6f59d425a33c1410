/*
 * Sends the inspire request with the type from the event passed on unchanged; InspireBossWarCMD
 * handles the answer.
 */
#include "commands/service/cs/bosswar/InspireBossWarReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/bosswar.pb.h"
#include "services/SocketService.h"
#include "services/ids/BossWarIds.h"

namespace vexar {

void InspireBossWarReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void InspireBossWarReqCMD::execute(const std::int32_t& type) {
    // The wait window is raised before sending, so it is already up when the answer arrives to
    // close it.
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_InspireBossWar request;
    request.set_ntype(type);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_InspireBossWar, request);
}

} // namespace vexar
