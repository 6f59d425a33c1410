// A task's new state or progress ("4237"): UPDATE_TASK with the task, then TASK_FINISH when it is
// now finished. A task not in the list is ignored.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_TaskInfo;
}

namespace vexar {

class TaskModel;

class TaskInfoCMD : public MessageCommand<protocol::Channel2U_TaskInfo> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_TaskInfo& message) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TaskModel> m_taskModel;
};

} // namespace vexar
