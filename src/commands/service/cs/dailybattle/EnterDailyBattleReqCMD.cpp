/*
 * Turns a battle id into one enter-battle message on the socket; nothing here reads the reply or
 * tests the id.
 */
#include "commands/service/cs/dailybattle/EnterDailyBattleReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/battle.pb.h"
#include "services/SocketService.h"
#include "services/ids/BattleIds.h"

namespace vexar {

void EnterDailyBattleReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void EnterDailyBattleReqCMD::execute(const std::int32_t& battleId) {
    // Raised ahead of the send, so the wait is already requested when the message leaves.
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_EnterBattle enter;
    enter.set_nbattleid(battleId);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_EnterDailyBattle, enter);
}

} // namespace vexar
