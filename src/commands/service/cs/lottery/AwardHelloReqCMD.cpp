/*
 * Raises the wait window, then sends the message id alone, as the request carries no data.
 */
#include "commands/service/cs/lottery/AwardHelloReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/SocketService.h"
#include "services/ids/LotteryIds.h"

namespace vexar {

void AwardHelloReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void AwardHelloReqCMD::execute() {
    // Asked for ahead of the send, so it cannot come up after the answer has closed it.
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_AwardHello);
}

} // namespace vexar
