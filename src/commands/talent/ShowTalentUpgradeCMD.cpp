/*
 * Opens the talent upgrade window and fills it through the returned pointer instead of a filler
 * callback, which keeps the filling after the opening.
 */
#include "commands/talent/ShowTalentUpgradeCMD.h"

#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "uis/talent/TalentUpgradeWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowTalentUpgradeCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_selfModel);
}

void ShowTalentUpgradeCMD::execute(const TalentUpgradeParam& request) {
    const auto window = openWindow<TalentUpgradeWnd>(*m_viewManager, {.modal = true});
    window->setPlayervo(m_selfModel->playerVO);
    window->setData(request);
}

} // namespace vexar
