/*
 * Opens the window, builds it once, then applies the request before the player's data. The
 * caption, action, target and pane are set anew on each event, because the cached window still
 * carries those of its previous use.
 */
#include "commands/equip/ShowAllEquip.h"

#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "uis/equip/AllEquipWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowAllEquip::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_selfModel);
}

void ShowAllEquip::execute(const ShowAllEquipParam& request) {
    const bool isNew = !cachedWindow<AllEquipWnd>();
    const auto window = openWindow<AllEquipWnd>(*m_viewManager, {.modal = true});
    if (isNew) {
        window->buildUI();
    }
    window->setAction(request.action);
    window->setBtnName(request.btn);
    window->setTargetMS(request.vexar);
    window->navicatTo(request.type, request.all);
    window->setData(m_selfModel->playerVO);
}

} // namespace vexar
