/*
 * Raises the wait window and sends the slot index to the server. The index is passed on unchecked,
 * and no slot changes here; PilotRecruitAckCMD handles the answer.
 */
#include "commands/service/cs/pilot/PilotRecruitReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/pilot.pb.h"
#include "services/SocketService.h"
#include "services/ids/PilotIds.h"

namespace vexar {

void PilotRecruitReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void PilotRecruitReqCMD::execute(const std::int32_t& slot) {
    // Comes before the send, so that the window is up before an answer can close it.
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_RecruitPilot request;
    request.set_nindex(slot);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_RecruitPilot, request);
}

} // namespace vexar
