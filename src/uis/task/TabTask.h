// One tab of the task window: the tab's tasks in a vertically scrolling list (880 x 470, rows of
// 140 with a gap of 25), finished ones first and claimed ones last. A press of a row's button
// raises itemClickSignal with the row's task.
#pragma once

#include "platform/signal/Signal.h"
#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class List;
class ListCollection;
} // namespace platform

namespace vexar {

class TaskVO;

class TabTask : public BaseWnd {
public:
    using Tasks = std::vector<std::shared_ptr<TaskVO>>;

    static constexpr const char* PILOT_LAYOUT = "pilotlayout";
    static constexpr double LIST_WIDTH = 880;
    static constexpr double LIST_HEIGHT = 470;
    static constexpr double ROW_GAP = 25;

    TabTask();

    platform::Signal<const std::shared_ptr<TaskVO>&> itemClickSignal{"itemClickSignal"};

    // Sorts the tasks and shows them.
    void setTasks(const Tasks& tasks);
    // Redraws the row of the task while the tab shows it.
    void updataTask(const std::shared_ptr<TaskVO>& task);
    // The tasks shown, in their order.
    const Tasks& tasks() const { return m_tasks; }
    const std::shared_ptr<platform::List>& list() const { return m_list; }
    void dispose() override;

private:
    Tasks m_tasks;
    std::shared_ptr<platform::List> m_list;
    std::shared_ptr<platform::ListCollection> m_collection;
};

} // namespace vexar
