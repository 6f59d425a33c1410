/*
 * Passes the request unchanged to the cached preview through the openWindow callback, so each
 * opening replaces the pilot shown before. No model is needed, as the request carries everything.
 */
#include "commands/pilot/ShowViewPilotCMD.h"

#include "platform/container/Injector.h"
#include "uis/pilot/ViewPilotWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowViewPilotCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
}

void ShowViewPilotCMD::execute(const ViewPilotParam& request) {
    openWindow<ViewPilotWnd>(*m_viewManager, {.modal = true, .hideOthers = false},
                             [&](ViewPilotWnd& preview) { preview.setData(request); });
}

} // namespace vexar
