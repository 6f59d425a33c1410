/*
 * Raises the wait window and sends the requested mode and floor to the server. Both values go out
 * as given, without a check here, and the tower state stays unchanged until ClimbFloorCMD handles
 * the answer.
 */
#include "commands/service/cs/floorbattle/ClimbFloorReqCMD.h"

#include "common/ClimbFloorReqVO.h"
#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/floorbattle.pb.h"
#include "services/SocketService.h"
#include "services/ids/FloorBattleIds.h"

namespace vexar {

void ClimbFloorReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void ClimbFloorReqCMD::execute(const ClimbFloorReqVO& climb) {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_ClimbFloor request;
    request.set_nmode(climb.mode);
    request.set_nfloorid(climb.floorid);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_ClimbFloor, request);
}

} // namespace vexar
