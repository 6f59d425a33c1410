/*
 * Opens and fills the dialog in one step, but only for a request that carries an item.
 */
#include "commands/item/ShowOpenItemCMD.h"

#include "platform/container/Injector.h"
#include "uis/item/OpenItemWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowOpenItemCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
}

void ShowOpenItemCMD::execute(const OpenItemParam& request) {
    // Returning before openWindow leaves a dialog already on screen as it was.
    if (!request.item) {
        return;
    }
    openWindow<OpenItemWnd>(*m_viewManager, {.modal = true, .hideOthers = false},
                            [&](OpenItemWnd& dialog) { dialog.setData(request.item, request.count); });
}

} // namespace vexar
