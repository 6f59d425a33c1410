/*
 * Passes the steps straight to the window in the opener's callback; the command keeps no copy, so
 * each run's rows replace those given before.
 */
#include "commands/equip/ShowViewAutoStrongCMD.h"

#include "platform/container/Injector.h"
#include "uis/equip/ViewAutoStrongWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowViewAutoStrongCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
}

void ShowViewAutoStrongCMD::execute(const std::vector<AutoStrongVO>& steps) {
    openWindow<ViewAutoStrongWnd>(*m_viewManager, {.modal = true, .hideOthers = false},
                                  [&](ViewAutoStrongWnd& result) { result.setData(steps); });
}

} // namespace vexar
