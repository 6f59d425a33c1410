/*
 * Fills the cached buy dialog with one market row, through the callback given to openWindow. A
 * null row ends the command first, so no dialog opens without an item.
 */
#include "commands/market/ShowBuyItemCMD.h"

#include "models/vo/ShopVO.h"
#include "platform/container/Injector.h"
#include "uis/market/BuyItemWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowBuyItemCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
}

void ShowBuyItemCMD::execute(const std::shared_ptr<ShopVO>& row) {
    if (!row) {
        return;
    }
    openWindow<BuyItemWnd>(*m_viewManager, {.modal = true, .hideOthers = false},
                           [&](BuyItemWnd& dialog) { dialog.setData(row); });
}

} // namespace vexar
