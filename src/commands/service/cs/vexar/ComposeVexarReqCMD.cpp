/*
 * Turns the mech and pilot ids of a request into one compose message. The wait window is asked for
 * before the message is filled and sent. Both members are used unchecked, so inject must have run
 * before execute.
 */
#include "commands/service/cs/vexar/ComposeVexarReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/vexarcompose.pb.h"
#include "services/SocketService.h"
#include "services/ids/VexarComposeIds.h"

namespace vexar {

void ComposeVexarReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void ComposeVexarReqCMD::execute(const ComposeVexarParam& request) {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_ComposeVexar message;
    message.set_norganismdbid(static_cast<std::int32_t>(request.ms));
    message.set_npilotdbid(static_cast<std::int32_t>(request.pilot));
    m_socketServ->send(EnumProto::U2CHANEL_NMID_ComposeVexar, message);
}

} // namespace vexar
