/*
 * Opens the mine window, builds it once, picks the page, and fills it last.
 */
#include "commands/mine/ShowMineCMD.h"

#include "models/MineModel.h"
#include "platform/container/Injector.h"
#include "uis/mine/MineWnd.h"
#include "uis/mine/TabMainMine.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

#include <algorithm>

namespace vexar {

void ShowMineCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_mineModel);
}

void ShowMineCMD::execute() {
    // Must be read before openWindow, which leaves a window in the cache.
    const bool isNew = !cachedWindow<MineWnd>();
    const auto window = openWindow<MineWnd>(*m_viewManager, {.modal = true});
    if (isNew) {
        window->buildUI();
    }
    if (m_mineModel->currRobMine != 0) {
        if (const auto tab = window->mainTab()) {
            const std::int32_t index = m_mineModel->getMineIndexByDBID(TabMainMine::GRADE, m_mineModel->currRobMine);
            // An index below 0 counts as 0, giving the first page; with 4 cards a page, index 9
            // would give page 2.
            tab->currPage(std::max(0, index) / TabMainMine::CARDS_PER_PAGE);
        }
        m_mineModel->currRobMine = 0;
    }
    window->setData(m_mineModel);
}

} // namespace vexar
