/*
 * Rebuilds the whole task list from the table and the server's records, then hands it to the model
 * in one step. Daily tasks start from the table and are corrected by the records; the others come
 * from the records alone.
 */
#include "commands/service/cs/task/AllTaskCMD.h"

#include "commands/service/cs/task/TaskRecords.h"
#include "configs/TaskConfig.h"
#include "enums/EnumEventType.h"
#include "enums/EnumTaskState.h"
#include "models/TaskModel.h"
#include "models/vo/TaskVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/task.pb.h"

#include <algorithm>

namespace vexar {

void AllTaskCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_taskConfig);
    injector.inject(m_taskModel);
}

void AllTaskCMD::execute(const protocol::Channel2U_AllTask& message) {
    // A daily task the server leaves out counts as claimed today.
    TaskModel::TaskList daily;
    for (const auto& entry : m_taskConfig->dict) {
        const auto& row = entry.second;
        if (row && row->dailyOrTotal == TaskBaseVO::DAILY) {
            // The progress starts at param1: a task with param1 5 shows 5 unless a record below
            // sets, say, 2.
            daily.push_back(std::make_shared<TaskVO>(*row, EnumTaskState::taskstate_awarded, row->param1));
        }
    }
    TaskModel::TaskList tasks;
    for (const auto& record : message.vtasks()) {
        auto task = taskOfRecord(*m_taskConfig, record, "AllTaskCMD");
        if (!task) {
            continue;
        }
        if (task->dailyOrTotal != TaskBaseVO::DAILY) {
            tasks.push_back(std::move(task));
            continue;
        }
        // The listed entry is updated in place, so a daily task appears once and keeps its table
        // position; for a repeated id the last record wins.
        const auto listed = std::ranges::find_if(daily, [&](const auto& entry) { return entry->id == task->id; });
        if (listed != daily.end()) {
            (*listed)->state = record.ntaskstate();
            (*listed)->taskParam = record.ntaskparam();
        }
    }
    tasks.insert(tasks.end(), daily.begin(), daily.end());
    m_taskModel->init(std::move(tasks));
    // Asked after init() so that the check sees the new list, not the one it replaces.
    if (m_taskModel->hasEndTask()) {
        m_dispatcher->dispatch(EnumEventType::TASK_FINISH);
    }
}

} // namespace vexar
