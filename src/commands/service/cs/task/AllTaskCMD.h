// The full task list ("4224"): the reported main-storyline and total tasks in message order, then
// every daily task of the table, awarded with a full progress unless reported. Raises TASK_FINISH
// when a task waits for its award.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_AllTask;
}

namespace vexar {

class TaskConfig;
class TaskModel;

class AllTaskCMD : public MessageCommand<protocol::Channel2U_AllTask> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_AllTask& message) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TaskConfig> m_taskConfig;
    std::shared_ptr<TaskModel> m_taskModel;
};

} // namespace vexar
