/*
 * Starts an egg opening by resetting the state that OpenEggAckCMD counts and collects in, then
 * sends one message for all the eggs.
 */
#include "commands/service/cs/egg/OpenEggReqCMD.h"

#include "commands/service/cs/egg/OpenEggAckCMD.h"
#include "commands/service/cs/vexar/ComposeVexarAckCMD.h"
#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/egg.pb.h"
#include "services/SocketService.h"
#include "services/ids/EggIds.h"

namespace vexar {

void OpenEggReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void OpenEggReqCMD::execute(const OpenEggParam& request) {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    // Batch and counts are set before the send, so the first reply finds them ready.
    OpenEggAckCMD::s_vecVexar().clear();
    // Any count other than 1 becomes ten: a request for 3 sends and expects 10.
    const std::int32_t count = request.count == 1 ? 1 : OpenEggParam::TEN;
    OpenEggAckCMD::s_count() = count;
    ComposeVexarAckCMD::s_count() = count;
    protocol::U2Channel_OpenUserEgg message;
    message.set_nquality(request.quality);
    message.set_ncount(count);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_OpenUserEgg, message);
}

} // namespace vexar
