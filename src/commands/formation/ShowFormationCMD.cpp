/*
 * Opens the formation window and picks the pane to show, with the tutorial's step taking
 * precedence over the pane asked for.
 */
#include "commands/formation/ShowFormationCMD.h"

#include "enums/EnumGuideStep.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "uis/formation/FormationWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowFormationCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_selfModel);
}

void ShowFormationCMD::execute(const std::string& pane) {
    // Asked before openWindow, since afterwards the window would exist either way and buildUI
    // could not be kept to the first opening.
    const bool isNew = !cachedWindow<FormationWnd>();
    const auto window = openWindow<FormationWnd>(*m_viewManager, {.modal = true});
    if (isNew) {
        window->buildUI();
    }
    const bool techStep = m_selfModel->playerVO->freshtask == EnumGuideStep::CLICK_TECH;
    window->navicatTo(techStep ? FormationWnd::EMBATTLE_PANE : pane);
}

} // namespace vexar
