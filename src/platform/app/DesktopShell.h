// What the desktop window offers DesktopAppRuntime: dialogs and toasts drawn in the window, and
// the system clipboard. The window module implements it and hands it over with setShell.
#pragma once

#include "platform/app/AppRuntime.h"

#include <cstdint>
#include <string>

namespace platform {

class DesktopShell {
public:
    virtual ~DesktopShell() = default;
    virtual void showAlert(const NativeAlert& alert, AppRuntime::AlertCallback onClose) = 0;
    virtual void showToast(const std::string& text, std::int32_t durationCode) = 0;
    // An empty text clears the clipboard.
    virtual void setClipboardText(const std::string& text) = 0;
};

} // namespace platform
