#include "app/WindowShell.h"

#include "platform/app/Application.h"
#include "platform/log/Log.h"

#include <SDL.h>

namespace vexar {

void WindowShell::showAlert(const platform::NativeAlert& alert, platform::AppRuntime::AlertCallback onClose) {
    platform::logInfo("alert \"" + alert.title + "\": " + alert.text + " (answered with the first button)");
    m_application.setTimeout(0, [onClose = std::move(onClose)] {
        if (onClose) {
            onClose(0);
        }
    });
}

void WindowShell::showToast(const std::string& text, std::int32_t) { platform::logInfo("toast: " + text); }

void WindowShell::setClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        platform::logWarning(std::string("the clipboard refused the text: ") + SDL_GetError());
    }
}

} // namespace vexar
