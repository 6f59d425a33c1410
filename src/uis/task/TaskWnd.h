// The task window: a return frame with three tabs, main storyline, daily and total (the total
// tab not in the store-review mode), each a TabTask listing the player's tasks of its kind from
// the player's level on. A row's button raises GET_AWARD for a finished task and HELP (the
// shortcut) otherwise; showing a tab raises TAB_CHANGED with its index. Cached as "TaskWnd";
// ShowTaskCMD opens and fills it, TaskWndMediator answers it.
#pragma once

#include "uis/common/WithReturnTabWnd.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vexar {

class PlayerVO;
class TabTask;
class TaskVO;

class TaskWnd : public WithReturnTabWnd {
public:
    using Tasks = std::vector<std::shared_ptr<TaskVO>>;

    static constexpr ClickKind<std::shared_ptr<TaskVO>> GET_AWARD{"get_award"};
    static constexpr ClickKind<std::shared_ptr<TaskVO>> HELP{"help"};
    static constexpr ClickKind<std::int32_t> TAB_CHANGED{"TAB_CHANGED"};

    TaskWnd();

    void buildUI() override;
    void setPlayervo(std::shared_ptr<PlayerVO> player);
    // Keeps the list (none before the first full list) and shows the selected tab again.
    void setTasks(const Tasks* tasks);
    // Shows the selected tab again and, given a task, redraws its row.
    void update(const std::shared_ptr<TaskVO>& task);
    // Shows the tab with the tasks that pass its filter, then raises TAB_CHANGED; with no list
    // yet the tab stays empty and nothing is raised.
    void navicatTo(const std::string& tabId) override;
    // The panel of the tab, or null.
    std::shared_ptr<TabTask> tab(std::int32_t index) const;

private:
    void press(const std::shared_ptr<TaskVO>& task);

    std::shared_ptr<PlayerVO> m_player;
    std::optional<Tasks> m_tasks;
};

} // namespace vexar
