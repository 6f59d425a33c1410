/*
 * Gives the event's mech to the cached popup through the openWindow callback, so a popup used
 * before shows the new mech instead of the last one.
 */
#include "commands/rurud/ShowViewAdvanceCMD.h"

#include "platform/container/Injector.h"
#include "uis/rurud/ViewAdvanceWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowViewAdvanceCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
}

void ShowViewAdvanceCMD::execute(const std::shared_ptr<VexarVO>& mech) {
    openWindow<ViewAdvanceWnd>(*m_viewManager, {.modal = true, .hideOthers = false},
                             [&](ViewAdvanceWnd& window) { window.setData(mech); });
}

} // namespace vexar
