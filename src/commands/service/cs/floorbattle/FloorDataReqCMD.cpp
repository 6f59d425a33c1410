/*
 * Sends the request and changes no local state; FloorDataCMD applies the reply when it comes.
 */
#include "commands/service/cs/floorbattle/FloorDataReqCMD.h"

#include "platform/container/Injector.h"
#include "services/SocketService.h"
#include "services/ids/FloorBattleIds.h"

namespace vexar {

void FloorDataReqCMD::inject(platform::Injector& injector) {
    injector.inject(m_socketServ);
}

void FloorDataReqCMD::execute() {
    m_socketServ->send(EnumProto::U2CHANEL_NMID_ReqFloorData);
}

} // namespace vexar
