/*
 * Opens the settings window; the filler reads playerVO from the model when it runs, so it passes
 * on the current record, not one remembered from injection.
 */
#include "commands/set/ShowSetPanelCMD.h"

#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "uis/set/SetWnd.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowSetPanelCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_selfModel);
}

void ShowSetPanelCMD::execute() {
    openWindow<SetWnd>(*m_viewManager, {.modal = true, .hideOthers = false},
                       [this](SetWnd& window) { window.setPlayervo(m_selfModel->playerVO); });
}

} // namespace vexar
