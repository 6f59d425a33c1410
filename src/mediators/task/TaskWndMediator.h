// The task window's mediator: a claim goes to the server with the task's id, a shortcut opens
// the feature where the task is done (after its level or equipment check), the daily tab moves
// the tutorial on at its step, closing leads back to the city and returning hides the window for
// reuse. While a window is attached it is refreshed on every task change and level-up.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/task/TaskWnd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class DeferredEvent;
}

namespace vexar {

class SelfModel;
class TaskModel;
class TaskVO;

class TaskWndMediator : public WndMediator<TaskWnd> {
public:
    // The levels the arena's and the mines' shortcuts need.
    static constexpr std::int32_t ARENA_LEVEL = 12;
    static constexpr std::int32_t MINE_LEVEL = 20;
    static constexpr std::int32_t MINE_QUALITY = 1;

    TaskWndMediator();

private:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;
    void onRemove() override;

    void refresh(const std::shared_ptr<TaskVO>& task);
    void help(const TaskVO& task);
    void loadGroup(const std::string& group, platform::DeferredEvent followUp);
    std::int32_t level() const;

    std::shared_ptr<TaskModel> m_taskModel;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
