// The answer to a task's claim ("4233"): a refusal shows its code; a success retires the task and
// shows the award of its table row in the gift viewer.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_TaskAward;
}

namespace vexar {

class TaskConfig;
class TaskModel;

class TaskAwardCMD : public MessageCommand<protocol::Channel2U_TaskAward> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_TaskAward& message) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TaskConfig> m_taskConfig;
    std::shared_ptr<TaskModel> m_taskModel;
};

} // namespace vexar
