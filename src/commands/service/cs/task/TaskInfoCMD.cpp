/*
 * Writes the reported state and progress into the TaskVO that TaskModel returns, and does so
 * before any event, so listeners of UPDATE_TASK see the new values.
 */
#include "commands/service/cs/task/TaskInfoCMD.h"

#include "enums/EnumEventType.h"
#include "enums/EnumTaskState.h"
#include "models/TaskModel.h"
#include "models/vo/TaskVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/task.pb.h"

namespace vexar {

void TaskInfoCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_taskModel);
}

void TaskInfoCMD::execute(const protocol::Channel2U_TaskInfo& message) {
    const auto& record = message.ttask();
    const auto task = m_taskModel->getTask(record.ntaskid());
    if (!task) {
        return;
    }
    task->state = record.ntaskstate();
    task->taskParam = record.ntaskparam();
    m_dispatcher->dispatch(EnumEventType::UPDATE_TASK, task);
    // Tests the state itself and not a change of it: a repeated message for a finished task raises
    // TASK_FINISH again.
    if (task->state == EnumTaskState::taskstate_finished) {
        m_dispatcher->dispatch(EnumEventType::TASK_FINISH);
    }
}

} // namespace vexar
