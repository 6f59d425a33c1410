// How the account windows open: the window cached under its class name, or a new one when the
// cache holds none, goes on the user-interface layer as a modal window over the dimmed windows
// below it and is cached. ShowBindWndCMD, ShowBindMobileCMD and ShowChangePwdCMD open theirs so.
#pragma once

#include "global/GlobalVar.h"
#include "views/TQViewManager.h"

#include <memory>
#include <string>

namespace vexar {

template <typename Window> void openAccountWindow(TQViewManager& viewManager, const std::string& cacheName) {
    auto& cached = GlobalVar::g_Views[cacheName];
    auto window = std::dynamic_pointer_cast<Window>(cached);
    if (!window) {
        window = std::make_shared<Window>();
    }
    viewManager.addView(window, TQViewManager::UI_LAYER, true, false);
    cached = window;
}

} // namespace vexar
