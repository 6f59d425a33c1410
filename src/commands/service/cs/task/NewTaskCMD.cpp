/*
 * Works on the shared TaskModel in two steps, retiring first and adding second, and raises at most
 * one event for the whole batch. Each record becomes a task through taskOfRecord, and a null
 * result is passed over.
 */
#include "commands/service/cs/task/NewTaskCMD.h"

#include "commands/service/cs/task/TaskRecords.h"
#include "configs/TaskConfig.h"
#include "enums/EnumEventType.h"
#include "models/TaskModel.h"
#include "models/vo/TaskVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/task.pb.h"

namespace vexar {

void NewTaskCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_taskConfig);
    injector.inject(m_taskModel);
}

void NewTaskCMD::execute(const protocol::Channel2U_NewTasks& message) {
    m_taskModel->removeTask(message.nfinishtaskid());
    bool added = false;
    for (const auto& record : message.vtasks()) {
        if (auto task = taskOfRecord(*m_taskConfig, record, "NewTaskCMD")) {
            m_taskModel->addTask(std::move(task));
            added = true;
        }
    }
    // A message that only retires a task raises nothing here. The payload is a null TaskVO, so
    // listeners must not expect a task in it.
    if (added) {
        m_dispatcher->dispatch(EnumEventType::UPDATE_TASK, std::shared_ptr<TaskVO>());
    }
}

} // namespace vexar
