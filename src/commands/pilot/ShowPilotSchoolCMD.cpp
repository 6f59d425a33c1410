/*
 * Fills the school from two models inside the openWindow callback: the recruit slots come first,
 * then the server time, so the slots are already in place when the time is applied to them.
 */
#include "commands/pilot/ShowPilotSchoolCMD.h"

#include "models/PingModel.h"
#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "uis/pilot/PilotSchoolWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowPilotSchoolCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_selfModel);
    injector.inject(m_pingModel);
}

void ShowPilotSchoolCMD::execute() {
    openWindow<PilotSchoolWnd>(*m_viewManager, {.modal = true}, [&](PilotSchoolWnd& school) {
        school.setData(m_selfModel->vecRecruit);
        school.updateServerTime(m_pingModel->serverTime());
    });
}

} // namespace vexar
