/*
 * Turns a slot id and a flag into one request to the server. The wait window is asked for before
 * the message is filled and sent, and no model is touched here, so the slot keeps its state until
 * the answer arrives.
 */
#include "commands/service/cs/pilot/SkipRecruitCDReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/pilot.pb.h"
#include "services/SocketService.h"
#include "services/ids/PilotIds.h"

namespace vexar {

void SkipRecruitCDReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void SkipRecruitCDReqCMD::execute(const FinishRefrashParam& finish) {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_FinishRefrash request;
    request.set_nindex(finish.id);
    request.set_bflag(finish.flag);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_FinishRefrash, request);
}

} // namespace vexar
