/*
 * Joins a server record to its static table row by task id and builds a new TaskVO on each hit. No
 * model is touched, so storing the task is left to the caller.
 */
#include "commands/service/cs/task/TaskRecords.h"

#include "configs/TaskConfig.h"
#include "models/vo/TaskVO.h"
#include "platform/log/Log.h"
#include "protocol/task.pb.h"

#include <string>

namespace vexar {

// The reporter only names the caller in the log: "NewTaskCMD" and id 12 give "NewTaskCMD: task 12
// is not in the task table; skipped".
std::shared_ptr<TaskVO> taskOfRecord(const TaskConfig& table, const protocol::msgTask& record,
                                     std::string_view reporter) {
    const auto row = table.getTaskByID(record.ntaskid());
    if (!row) {
        platform::logWarning(std::string(reporter) + ": task " + std::to_string(record.ntaskid()) +
                             " is not in the task table; skipped");
        return nullptr;
    }
    return std::make_shared<TaskVO>(*row, record.ntaskstate(), record.ntaskparam());
}

} // namespace vexar
