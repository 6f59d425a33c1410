/*
 * Tells a first show from a repeat by whether the cached window has a parent, so a second event
 * while it shows adds nothing.
 */
#include "commands/common/ShowWaitCMD.h"

#include "platform/container/Injector.h"
#include "uis/common/WaitWnd.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowWaitCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
}

void ShowWaitCMD::execute() {
    const auto window = cachedOrNewWindow<WaitWnd>();
    if (window->parent()) {
        window->setVisible(true);
    } else {
        m_viewManager->addView(window, TQViewManager::MASK_LAYER);
    }
}

} // namespace vexar
