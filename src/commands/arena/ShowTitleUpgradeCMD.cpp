/*
 * Shows the titles window, handing the title list only to a window that did not exist before the
 * call, and the rank and player record on every opening.
 */
#include "commands/arena/ShowTitleUpgradeCMD.h"

#include "configs/TitleConfig.h"
#include "models/ArenaModel.h"
#include "models/SelfModel.h"
#include "platform/container/Injector.h"
#include "uis/arena/TitleUpgradeWnd.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowTitleUpgradeCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_arenaModel);
    injector.inject(m_selfModel);
    injector.inject(m_titleConfig);
}

void ShowTitleUpgradeCMD::execute() {
    // Has to be read before openWindow, which leaves the window in the cache: asked afterwards, a
    // new window would look like an old one and get no titles.
    const bool fresh = cachedWindow<TitleUpgradeWnd>() == nullptr;
    openWindow<TitleUpgradeWnd>(*m_viewManager, {.modal = true}, [this, fresh](TitleUpgradeWnd& window) {
        if (fresh) {
            window.setTitles(m_titleConfig->vecTitles());
        }
        window.setData(m_arenaModel->selfRank, m_selfModel->playerVO);
    });
}

} // namespace vexar
