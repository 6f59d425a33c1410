/*
 * Sets the list's mode, caption and mech before its data, at every opening, because the cached
 * window keeps the last values. Outside Change mode the mech id is 0, whatever the request
 * carries.
 */
#include "commands/pilot/ShowAllPilotCMD.h"

#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "uis/pilot/AllPilotWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowAllPilotCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_selfModel);
}

void ShowAllPilotCMD::execute(const ShowAllPilotParam& request) {
    openWindow<AllPilotWnd>(*m_viewManager, {.modal = true}, [&](AllPilotWnd& list) {
        list.mode = request.mode;
        list.btnName = request.btn;
        list.msDBID = request.mode == ShowAllPilotParam::Mode::Change ? request.ms : 0;
        list.setData(m_selfModel->playerVO);
    });
}

} // namespace vexar
