#include "commands/common/ShowWaitCMD.h"

#include "global/GlobalVar.h"
#include "platform/container/Injector.h"
#include "uis/common/WaitWnd.h"
#include "views/TQViewManager.h"

namespace vexar {

void ShowWaitCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
}

void ShowWaitCMD::execute() {
    auto& cached = GlobalVar::g_Views[WINDOW_KEY];
    auto window = std::dynamic_pointer_cast<WaitWnd>(cached);
    if (!window) {
        window = std::make_shared<WaitWnd>();
    }
    cached = window;
    if (window->parent()) {
        window->setVisible(true);
    } else {
        m_viewManager->addView(window, TQViewManager::MASK_LAYER);
    }
}

} // namespace vexar
