/*
 * Keeps a copy of the full task list and fills a tab from it each time the tab is shown, using the
 * player's level and the current task hour. setTasks and update both go through navicatTo, so a
 * refresh filters again and also raises TAB_CHANGED once there is a list. Presses travel back from
 * the rows through each panel's itemClickSignal to press.
 */
#include "uis/task/TaskWnd.h"

#include "common/ClickVO.h"
#include "enums/EnumTaskState.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TaskVO.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/TabClass.h"
#include "uis/task/TabTask.h"
#include "uis/task/TaskTabs.h"

#include <charconv>

namespace vexar {

TaskWnd::TaskWnd() {
    // The order of the tabs must match MAIN_TAB, DAILY_TAB and TOTAL_TAB, since navicatTo passes
    // the tab's index straight to the filter. The total tab is last, so leaving it out shifts no
    // other index.
    addTab(GlobalString::BTNNAME_TASKMAIN, TabClass::of<TabTask>());
    addTab(GlobalString::BTNNAME_TASKDAY, TabClass::of<TabTask>());
    if (!GlobalConfig::g_bForAudit) {
        addTab(GlobalString::BTNNAME_TASKEVER, TabClass::of<TabTask>());
    }
}

void TaskWnd::buildUI() {
    WithReturnTabWnd::buildUI();
    for (std::size_t at = 0; at < _vecTabs.size(); ++at) {
        if (const auto panel = tab(static_cast<std::int32_t>(at))) {
            panel->itemClickSignal.add([this](const std::shared_ptr<TaskVO>& task) { press(task); });
        }
    }
}

void TaskWnd::setPlayervo(std::shared_ptr<PlayerVO> player) { m_player = std::move(player); }

void TaskWnd::setTasks(const Tasks* tasks) {
    // Null and an empty list differ: null makes navicatTo stop before filling the panel, while an
    // empty list clears the panel and raises TAB_CHANGED.
    if (tasks) {
        m_tasks = *tasks;
    } else {
        m_tasks.reset();
    }
    update(nullptr);
}

void TaskWnd::update(const std::shared_ptr<TaskVO>& task) {
    const std::int32_t current = getCurrTab();
    // The tab is refilled before the row is redrawn, because a new state can move the task or drop
    // it from the tab. updataTask then finds it at its new index, or does nothing.
    navicatTo(std::to_string(current));
    if (task) {
        if (const auto panel = tab(current)) {
            panel->updataTask(task);
        }
    }
}

void TaskWnd::navicatTo(const std::string& tabId) {
    const auto shown = showTab(tabId);
    if (!shown || !m_tasks) {
        return;
    }
    const auto index = static_cast<std::int32_t>(*shown);
    const double now = GlobalVar::g_ServerTime;
    const std::int32_t hour =
        TaskTabs::taskHour(now, GlobalConfig::g_language, TaskTabs::deviceOffsetMinutes(now));
    // Without a player the level is 0, so a task that needs level 1 or more is not listed.
    const std::int32_t level = m_player ? m_player->level : 0;
    if (const auto panel = tab(index)) {
        panel->setTasks(TaskTabs::filter(*m_tasks, index, level, hour, GlobalConfig::g_bForAudit));
    }
    auto& pool = ObjectPool::getPool<ClickVO>();
    const std::shared_ptr<ClickVO> click = pool.borrowObject();
    dispatchClick(click, TAB_CHANGED, index);
    // The click goes back to the pool right after the dispatch, so a listener must not keep it.
    pool.returnObject(click);
}

std::shared_ptr<TabTask> TaskWnd::tab(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _vecTabs.size()) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<TabTask>(_vecTabs[static_cast<std::size_t>(index)]);
}

void TaskWnd::press(const std::shared_ptr<TaskVO>& task) {
    if (!task) {
        return;
    }
    playSound("button");
    auto& pool = ObjectPool::getPool<ClickVO>();
    const std::shared_ptr<ClickVO> click = pool.borrowObject();
    dispatchClick(click, task->state == EnumTaskState::taskstate_finished ? GET_AWARD : HELP, task);
    pool.returnObject(click);
}

} // namespace vexar
