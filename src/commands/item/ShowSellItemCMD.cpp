#include "commands/item/ShowSellItemCMD.h"

#include "platform/container/Injector.h"
#include "uis/item/SellItemWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowSellItemCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
}

void ShowSellItemCMD::execute(const SellItemParam& request) {
    if (!request.data) {
        return;
    }
    openWindow<SellItemWnd>(*m_viewManager, {.modal = true, .hideOthers = false},
                            [&](SellItemWnd& dialog) { dialog.setData(request.data, request.maxCount); });
}

} // namespace vexar
