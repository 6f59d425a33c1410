// The player's current tasks, in the order the server's lists give them, with their states and
// progress. The task messages fill and change it, the task window shows it, and the city asks it
// whether a finished task waits for its award. Before a login's first full list there is no list;
// quitting the game drops it, so a new account never sees the previous one's tasks.
#pragma once

#include "global/NewLoginHooks.h"
#include "platform/container/Bean.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vexar {

class TaskVO;

class TaskModel : public platform::Bean {
public:
    using TaskList = std::vector<std::shared_ptr<TaskVO>>;

    // Replaces the list by the given one.
    void init(TaskList tasks);
    // The list itself (callers may change its tasks), or null before the first init.
    TaskList* getCurrentTask();
    // The first task of that id, or null.
    std::shared_ptr<TaskVO> getTask(std::int32_t id) const;
    // Appends the task; before the first full list it starts one.
    void addTask(std::shared_ptr<TaskVO> task);
    // Retires the first task of that id: a daily task stays, awarded; any other leaves the list.
    void removeTask(std::int32_t id);
    // Some task is finished and unclaimed, type 12 aside (its hour decides the window's claim).
    bool hasEndTask() const;
    // Drops the list; the next login's full list makes it again.
    void quitGame();

private:
    std::optional<TaskList> m_tasks;

    // Forgets the account at each new login, for as long as this lives.
    NewLoginHooks::Held m_newLogin =
        NewLoginHooks::hold(NewLoginHooks::Turn::Account, "TaskModel", [this] { quitGame(); });
};

} // namespace vexar
