/*
 * Asks for the wait window, then sends the bare message id. The product is not named in the
 * request; PayOrderAckCMD takes it from the platform model when the number comes.
 */
#include "commands/service/cs/vip/PayOrderReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/SocketService.h"
#include "services/ids/PayIds.h"

namespace vexar {

void PayOrderReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void PayOrderReqCMD::execute() {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_PayOrder);
}

} // namespace vexar
