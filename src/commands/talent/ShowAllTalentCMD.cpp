/*
 * Gathers the talent books and the request into one record and hands it to the talent window.
 */
#include "commands/talent/ShowAllTalentCMD.h"

#include "models/PackModel.h"
#include "platform/container/Injector.h"
#include "uis/talent/AllTalentWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowAllTalentCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_packModel);
}

void ShowAllTalentCMD::execute(const ShowAllTalentParam& request) {
    // Made anew for each request, so a window still holding the previous record does not see it
    // change underneath.
    auto record = std::make_shared<AllTalentData>();
    record->vec = m_packModel->getTalentItem();
    record->type = request.type;
    record->pilot = request.pilot;
    record->src = request.src;
    openWindow<AllTalentWnd>(*m_viewManager, {.modal = true},
                             [&](AllTalentWnd& window) { window.setData(record); });
}

} // namespace vexar
