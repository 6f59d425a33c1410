/*
 * Keeps the player's tasks in an optional list, where having no list differs from having an empty
 * one. init() and addTask() bring the list into being, and quitGame() takes it away.
 */
#include "models/TaskModel.h"

#include "enums/EnumTaskState.h"
#include "enums/EnumTaskType.h"
#include "models/vo/TaskVO.h"

#include <algorithm>

namespace vexar {

void TaskModel::init(TaskList tasks) { m_tasks = std::move(tasks); }

// Points into m_tasks, so the result must not be used after quitGame().
TaskModel::TaskList* TaskModel::getCurrentTask() { return m_tasks ? &*m_tasks : nullptr; }

std::shared_ptr<TaskVO> TaskModel::getTask(std::int32_t id) const {
    if (!m_tasks) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(*m_tasks, [id](const auto& task) { return task && task->id == id; });
    return found == m_tasks->end() ? nullptr : *found;
}

// Ids are not checked for duplicates; getTask() and removeTask() reach only the first match.
void TaskModel::addTask(std::shared_ptr<TaskVO> task) {
    if (!task) {
        return;
    }
    if (!m_tasks) {
        m_tasks.emplace();
    }
    m_tasks->push_back(std::move(task));
}

void TaskModel::removeTask(std::int32_t id) {
    if (!m_tasks) {
        return;
    }
    const auto found = std::ranges::find_if(*m_tasks, [id](const auto& task) { return task && task->id == id; });
    if (found == m_tasks->end()) {
        return;
    }
    // A daily task stays listed as awarded, so getTask() still finds it; other tasks are erased.
    if ((*found)->dailyOrTotal == TaskBaseVO::DAILY) {
        (*found)->state = EnumTaskState::taskstate_awarded;
    } else {
        m_tasks->erase(found);
    }
}

bool TaskModel::hasEndTask() const {
    return m_tasks && std::ranges::any_of(*m_tasks, [](const auto& task) {
               return task && task->state == EnumTaskState::taskstate_finished &&
                      task->type != EnumTaskType::tasktype_day_getenergy_intime_count;
           });
}

void TaskModel::quitGame() { m_tasks.reset(); }

} // namespace vexar
