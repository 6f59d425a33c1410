// New tasks ("4231"): retires the finished task it names and appends the tasks it brings,
// raising UPDATE_TASK when it brought any.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_NewTasks;
}

namespace vexar {

class TaskConfig;
class TaskModel;

class NewTaskCMD : public MessageCommand<protocol::Channel2U_NewTasks> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_NewTasks& message) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TaskConfig> m_taskConfig;
    std::shared_ptr<TaskModel> m_taskModel;
};

} // namespace vexar
