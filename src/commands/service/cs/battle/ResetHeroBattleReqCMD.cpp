/*
 * Sends the purchase of a stage's fight count behind the wait window. The stage record is left
 * alone here; ResetHeroBattleCMD changes it once the purchase is answered, so a refusal leaves
 * nothing to undo.
 */
#include "commands/service/cs/battle/ResetHeroBattleReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/battle.pb.h"
#include "services/SocketService.h"
#include "services/ids/BattleIds.h"

namespace vexar {

void ResetHeroBattleReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void ResetHeroBattleReqCMD::execute(const std::int32_t& stageId) {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_ResetHeroBattle reset;
    // The field is named after the chapter but carries the stage.
    reset.set_nchapterid(stageId);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_ResetHeroBattle, reset);
}

} // namespace vexar
