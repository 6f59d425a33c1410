/*
 * Adds the player's record to a copy of the request, because the request itself is const, and
 * hands the copy to the preview. A player already set by the sender is replaced.
 */
#include "commands/mechpicker/ShowViewMSCMD.h"

#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "uis/mechpicker/ViewMSWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowViewMSCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_selfModel);
}

void ShowViewMSCMD::execute(const ViewMSParam& request) {
    ViewMSParam filled = request;
    filled.player = m_selfModel->playerVO;
    openWindow<ViewMSWnd>(*m_viewManager, {.modal = true, .hideOthers = false},
                          [&](ViewMSWnd& preview) { preview.setData(filled); });
}

} // namespace vexar
