/*
 * Raises the wait window and then asks for the auto-climb's award by message id alone, with no
 * body. Nothing is checked or stored here; the award itself is handled by AutoFloorAwardCMD.
 */
#include "commands/service/cs/floorbattle/AutoFloorAwardReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/SocketService.h"
#include "services/ids/FloorBattleIds.h"

namespace vexar {

void AutoFloorAwardReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void AutoFloorAwardReqCMD::execute() {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_AutoFloorAward);
}

} // namespace vexar
