/*
 * Sends a levy request built from two constants, which is why the command takes no data. The wait
 * window is asked for before the send, and the levy counter is left alone until the server reports
 * a new one.
 */
#include "commands/service/cs/studio/TakeBuildAwardReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/studio.pb.h"
#include "services/SocketService.h"
#include "services/ids/StudioIds.h"

namespace vexar {

void TakeBuildAwardReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void TakeBuildAwardReqCMD::execute() {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_TakeBuildAward request;
    request.set_nbuildtype(STUDIO_BUILDING);
    request.set_ntaketype(TAKE_TYPE);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_TakeBuildAward, request);
}

} // namespace vexar
