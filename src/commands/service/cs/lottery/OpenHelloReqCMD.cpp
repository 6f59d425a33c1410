/*
 * Raises the wait window, then sends the bare draw request; the result is handled by OpenHelloCMD.
 */
#include "commands/service/cs/lottery/OpenHelloReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/SocketService.h"
#include "services/ids/LotteryIds.h"

namespace vexar {

void OpenHelloReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void OpenHelloReqCMD::execute() {
    // Comes first, so that a wait window is there for the answer to close.
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_OpenHello);
}

} // namespace vexar
