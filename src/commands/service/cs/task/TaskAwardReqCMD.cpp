/*
 * Raises SHOW_WAIT and then sends a message that carries just the task id. Whether the task exists
 * or is finished is not checked here, so the caller must offer the claim only where it applies.
 */
#include "commands/service/cs/task/TaskAwardReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/task.pb.h"
#include "services/SocketService.h"
#include "services/ids/TaskIds.h"

namespace vexar {

void TaskAwardReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void TaskAwardReqCMD::execute(const std::int32_t& taskId) {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_TaskAward message;
    message.set_ntaskid(taskId);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_GetTaskAward, message);
}

} // namespace vexar
