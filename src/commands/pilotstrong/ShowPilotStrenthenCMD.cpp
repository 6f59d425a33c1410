/*
 * Opens the window, builds its panes if it is new, selects the pane and fills it last. The panes
 * have to exist before navicatTo can switch between them, so buildUI comes first.
 */
#include "commands/pilotstrong/ShowPilotStrenthenCMD.h"

#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "uis/pilotstrong/PilotStrengthenWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

#include <algorithm>

namespace vexar {

void ShowPilotStrenthenCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_selfModel);
}

void ShowPilotStrenthenCMD::execute(const ShowPilotStrengthenParam& request) {
    const bool isNew = !cachedWindow<PilotStrengthenWnd>();
    const auto window = openWindow<PilotStrengthenWnd>(*m_viewManager, {.modal = true});
    if (isNew) {
        window->buildUI();
    }
    window->navicatTo(request.idx);
    // A pilot no longer in the list shows the first one.
    const std::int32_t index = request.data ? std::max(0, m_selfModel->getPilotIndex(request.data.get())) : 0;
    // The whole list is passed with a start index: a pilot found at 3 starts there, while -1
    // becomes 0.
    window->setData(m_selfModel->playerVO->pilotVec, index);
}

} // namespace vexar
