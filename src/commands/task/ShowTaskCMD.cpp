/*
 * Fetches the window first and fills it afterwards, so a reused window gets the current player
 * record and task list on each run.
 */
#include "commands/task/ShowTaskCMD.h"

#include "models/SelfModel.h"
#include "models/TaskModel.h"
#include "platform/container/Injector.h"
#include "uis/task/TaskWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowTaskCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_selfModel);
    injector.inject(m_taskModel);
}

void ShowTaskCMD::execute() {
    // Read before openWindow, since the answer decides whether buildUI runs; a cached window
    // already has its tabs.
    const bool isNew = !cachedWindow<TaskWnd>();
    const auto window = openWindow<TaskWnd>(*m_viewManager, {.modal = true});
    if (isNew) {
        window->buildUI();
    }
    window->setPlayervo(m_selfModel->playerVO);
    window->setTasks(m_taskModel->getCurrentTask());
}

} // namespace vexar
