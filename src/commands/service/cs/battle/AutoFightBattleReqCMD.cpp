/*
 * Passes the stage id and the number of rounds to the server as they were given, without checking
 * them here. No campaign data changes; the counters are set by AutoFightBattleCMD once the server
 * accepts. The wait goes up before the request is sent.
 */
#include "commands/service/cs/battle/AutoFightBattleReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/battle.pb.h"
#include "services/SocketService.h"
#include "services/ids/BattleIds.h"

namespace vexar {

void AutoFightBattleReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void AutoFightBattleReqCMD::execute(const AutoFightBattleVO& sweep) {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_AutoFightBattle request;
    request.set_nbattleid(sweep.id);
    request.set_ncount(sweep.count);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_AutoFightBattle, request);
}

} // namespace vexar
