/*
 * Holds one tab's tasks twice, in m_tasks and in the collection behind the list, and passes a
 * press of a row's button on through itemClickSignal. setTasks orders the tasks with
 * TaskTabs::sorted and fills both in that order, so an index in one names the same task in the
 * other. updataTask relies on that match to redraw a single row.
 */
#include "uis/task/TabTask.h"

#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "models/vo/TaskVO.h"
#include "platform/ui/List.h"
#include "platform/ui/ListCollection.h"
#include "uis/common/MySwf.h"
#include "uis/task/TaskListItemRenderer.h"
#include "uis/task/TaskTabs.h"

#include <any>

namespace vexar {
namespace {

constexpr double LIST_X = 40;
constexpr double LIST_Y = 120;

std::int32_t currentTaskHour() {
    const double now = GlobalVar::g_ServerTime;
    return TaskTabs::taskHour(now, GlobalConfig::g_language, TaskTabs::deviceOffsetMinutes(now));
}

} // namespace

TabTask::TabTask() : m_collection(std::make_shared<platform::ListCollection>()) {
    _swf = createSwf(PILOT_LAYOUT);
    platform::LayoutLibrary* layout = _swf.get();
    m_list = std::make_shared<platform::List>(juggler(), LIST_WIDTH, LIST_HEIGHT, [this, layout] {
        auto row = std::make_shared<TaskListItemRenderer>(*layout, currentTaskHour);
        row->pressed.add([this](const std::shared_ptr<TaskVO>& task) { itemClickSignal.dispatch(task); });
        return row;
    });
    m_list->setPosition(LIST_X, LIST_Y);
    m_list->setGap(ROW_GAP);
    m_list->setSelectable(false);
    m_list->setDataProvider(m_collection);
    addQuiackChild(m_list);
}

void TabTask::setTasks(const Tasks& tasks) {
    // Null entries are dropped by the sorting, so m_tasks can be shorter than the list passed in.
    m_tasks = TaskTabs::sorted(tasks);
    // The same collection refilled, so the list keeps its scroll position across refreshes.
    m_collection->removeAll();
    for (const auto& task : m_tasks) {
        m_collection->addItem(task);
    }
}

void TabTask::updataTask(const std::shared_ptr<TaskVO>& task) {
    for (std::size_t at = 0; at < m_tasks.size(); ++at) {
        // Tasks are matched by pointer, so another object with the same id redraws nothing.
        if (m_tasks[at] == task) {
            m_collection->updateItemAt(static_cast<std::int32_t>(at));
        }
    }
}

void TabTask::dispose() {
    m_list->setDataProvider(nullptr);
    BaseWnd::dispose();
}

} // namespace vexar
