/*
 * Takes the starting round from the first sweep record in the model, then opens the window and
 * passes the number on.
 */
#include "commands/transcriptsel/ShowAutoFightCMD.h"

#include "models/BattleModel.h"
#include "models/vo/BattleVO.h"
#include "platform/container/Injector.h"
#include "uis/transcriptsel/AutoFightResultWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowAutoFightCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_battleModel);
}

void ShowAutoFightCMD::execute() {
    const auto& sweeps = m_battleModel->autoFightVec;
    // No sweeps or a null first entry give 0; a first entry with a killnum of 3 gives 3.
    const std::int32_t startRound = sweeps.empty() || !sweeps.front() ? 0 : sweeps.front()->killnum;
    const auto window = openWindow<AutoFightResultWnd>(*m_viewManager, {.modal = true, .hideOthers = false});
    window->setTotolcount(startRound);
}

} // namespace vexar
