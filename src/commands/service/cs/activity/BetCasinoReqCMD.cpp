/*
 * Opens the wait window, then sends the bare bet id; the window stays until the answer command's
 * base dispatches REMOVE_WAIT, whether the bet is granted or refused.
 */
#include "commands/service/cs/activity/BetCasinoReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/SocketService.h"
#include "services/ids/ActivityIds.h"

namespace vexar {

void BetCasinoReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void BetCasinoReqCMD::execute() {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_BetCasino);
}

} // namespace vexar
