/*
 * Raises SHOW_WAIT first and then sends the code in a single message. The string is not checked
 * here, so an empty one is sent too, and this command never takes the wait down.
 */
#include "commands/service/cs/task/CDKeyReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/task.pb.h"
#include "services/SocketService.h"
#include "services/ids/TaskIds.h"

namespace vexar {

void CDKeyReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void CDKeyReqCMD::execute(const std::string& code) {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_CDKey message;
    message.set_strkey(code);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_CDKey, message);
}

} // namespace vexar
