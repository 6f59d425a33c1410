/*
 * Turns a stage id into one network message, raising the wait window before the message goes out.
 */
#include "commands/service/cs/battle/EnterTranscriptReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/battle.pb.h"
#include "services/SocketService.h"
#include "services/ids/BattleIds.h"

namespace vexar {

void EnterTranscriptReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void EnterTranscriptReqCMD::execute(const std::int32_t& stageId) {
    // This command only raises the wait window and does not lower it, even once the message is
    // sent.
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_EnterBattle enter;
    enter.set_nbattleid(stageId);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_EnterBattle, enter);
}

} // namespace vexar
