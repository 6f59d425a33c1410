// The answer to a task's claim ("4233"): a refusal shows its code; a success retires the task and
// shows the award of its table row in the gift viewer.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"

#include <memory>

namespace protocol {
class Channel2U_TaskAward;
}

namespace vexar {

class TaskConfig;
class TaskModel;

class TaskAwardCMD : public WaitedAnswerCMD<protocol::Channel2U_TaskAward> {
private:
    void injectRest(platform::Injector& injector) override;
    void answered(const protocol::Channel2U_TaskAward& message) override;

    std::shared_ptr<TaskConfig> m_taskConfig;
    std::shared_ptr<TaskModel> m_taskModel;
};

} // namespace vexar
