/*
 * Passes the runtime's requests on to SDL, the log or the window's box. An alert goes to the
 * dialog first, and only one that comes back without an answer moves on, with its callback, to the
 * box.
 */
#include "app/WindowShell.h"

#include "platform/app/Application.h"
#include "platform/log/Log.h"

#include <SDL.h>

namespace vexar {

void WindowShell::showAlert(const platform::NativeAlert& alert, platform::AppRuntime::AlertCallback onClose) {
    // The alert is captured by value, as the caller's reference may be gone when the timeout runs;
    // the guard is there because this is captured too.
    m_application.setTimeout(0, m_lifetime.guard([this, alert, onClose = std::move(onClose)] {
        const std::optional<std::int32_t> chosen = m_dialog.ask(alert);
        if (!chosen) {
            platform::logInfo("alert \"" + alert.title + "\": " + alert.text + " (drawn in the window)");
            m_box.show(alert, onClose);
        } else if (onClose) {
            onClose(*chosen);
        }
    }));
}

void WindowShell::showToast(const std::string& text, std::int32_t) { platform::logInfo("toast: " + text); }

void WindowShell::setClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        platform::logWarning(std::string("the clipboard refused the text: ") + SDL_GetError());
    }
}

} // namespace vexar
