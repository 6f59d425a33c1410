/*
 * Hands the whole request to the popup in the opener's callback, so a cached popup is refilled on
 * each event and the command holds no state.
 */
#include "commands/equip/ShowViewEquipCMD.h"

#include "platform/container/Injector.h"
#include "uis/equip/ViewEquipWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowViewEquipCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
}

void ShowViewEquipCMD::execute(const ViewEquipParam& request) {
    openWindow<ViewEquipWnd>(*m_viewManager, {.modal = true, .hideOthers = false},
                             [&](ViewEquipWnd& popup) { popup.setData(request); });
}

} // namespace vexar
