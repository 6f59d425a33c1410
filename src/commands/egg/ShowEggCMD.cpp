/*
 * Shows the window first, builds it if it is new, and only then selects the pane.
 */
#include "commands/egg/ShowEggCMD.h"

#include "platform/container/Injector.h"
#include "uis/egg/EggWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowEggCMD::inject(platform::Injector& injector) { injector.inject(m_viewManager); }

void ShowEggCMD::execute(const std::string& pane) {
    // Asked before openWindow, since afterwards a window is cached either way.
    const bool isNew = !cachedWindow<EggWnd>();
    const auto window = openWindow<EggWnd>(*m_viewManager, {.modal = true});
    if (isNew) {
        window->buildUI();
    }
    window->navicatTo(pane);
}

} // namespace vexar
