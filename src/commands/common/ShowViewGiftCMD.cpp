/*
 * Opens the gift window first, then fills it with the gift and title from the event's parameter.
 */
#include "commands/common/ShowViewGiftCMD.h"

#include "models/vo/GiftGroupVO.h"
#include "platform/container/Injector.h"
#include "uis/common/ViewGiftParam.h"
#include "uis/common/ViewGiftWnd.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowViewGiftCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
}

void ShowViewGiftCMD::execute(const ViewGiftParam& param) {
    const auto window = openWindow<ViewGiftWnd>(*m_viewManager, {.modal = true, .hideOthers = false});
    // Without a gift the window gets an empty record, which replaces whatever it was given before.
    window->setData(param.gift ? *param.gift : GiftGroupVO{});
    window->setTitle(param.title, param.titleKey);
}

} // namespace vexar
