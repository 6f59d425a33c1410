/*
 * Copies a wash operation into one request, asking for the wait window before the send. Pilot data
 * stays as it is until WashPilotAckCMD handles the answer.
 */
#include "commands/service/cs/pilotstrong/WashPilotReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/num/Number.h"
#include "protocol/pilotstrong.pb.h"
#include "services/SocketService.h"
#include "services/ids/PilotStrongIds.h"

namespace vexar {

void WashPilotReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void WashPilotReqCMD::execute(const WashOperVO& operation) {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_WashPilotAttr request;
    // The operation's id is converted to the signed 32-bit form of the message; the answer's side
    // converts back to unsigned for its main-troop check.
    request.set_npilotdbid(platform::num::toInt32(operation.pilotDBID));
    request.set_nmode(operation.mode);
    request.set_boperate(operation.type);
    request.set_ncount(operation.count);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_WashPilotAttr, request);
}

} // namespace vexar
