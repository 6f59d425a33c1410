/*
 * Sends a pilot id and a talent id as one copy request, asking for the wait window before the
 * send. The pilot's talents are not changed here; TalentCopyAckCMD writes them from the server's
 * answer.
 */
#include "commands/service/cs/talent/TalentCopyReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/pilotstrong.pb.h"
#include "services/SocketService.h"
#include "services/ids/PilotStrongIds.h"

namespace vexar {

void TalentCopyReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void TalentCopyReqCMD::execute(const TalentOperParam& operation) {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_RecordTalent request;
    request.set_npilotdbid(operation.pilot);
    request.set_ntalentid(operation.talent);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_RecordTalent, request);
}

} // namespace vexar
