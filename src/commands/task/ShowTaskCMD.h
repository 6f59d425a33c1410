// Opens the task window on SHOW_TASK: the cached window (on the tab it showed last) or a new one
// with its tabs built, full screen over the hidden windows below, given the player's record and
// the task list.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class SelfModel;
class TaskModel;
class TQViewManager;

class ShowTaskCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<TaskModel> m_taskModel;
};

} // namespace vexar
