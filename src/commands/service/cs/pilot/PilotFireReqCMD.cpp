/*
 * Raises the wait window and sends the dismissal request. The pilot list is not touched here;
 * PilotFireAckCMD changes it once the server has answered.
 */
#include "commands/service/cs/pilot/PilotFireReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/pilot.pb.h"
#include "services/SocketService.h"
#include "services/ids/PilotIds.h"

namespace vexar {

void PilotFireReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void PilotFireReqCMD::execute(const std::int32_t& pilotDbid) {
    // Raised before the send, so the window is already up when the answer arrives.
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_FirePilot request;
    request.set_npilotdbid(pilotDbid);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_FirePilot, request);
}

} // namespace vexar
