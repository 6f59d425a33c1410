// What the desktop window offers the runtime while it is open: alerts as dialogs that wait for
// the player (AlertDialog), and the system clipboard through SDL. The window draws no toasts of
// its own yet, so a toast is logged, as without a window.
#pragma once

#include "app/AlertDialog.h"
#include "launcher/Lifetime.h"
#include "platform/app/DesktopShell.h"

namespace platform {
class Application;
}

namespace vexar {

class WindowShell final : public platform::DesktopShell {
public:
    // Both must outlive the shell.
    WindowShell(platform::Application& application, AlertDialog& dialog)
        : m_application(application), m_dialog(dialog) {}

    // The dialog is put up on the next frame, never inside the call, and its answer goes to
    // onClose. Without a dialog to show, the alert is logged and answered with its first button,
    // as in a headless run.
    void showAlert(const platform::NativeAlert& alert, platform::AppRuntime::AlertCallback onClose) override;
    void showToast(const std::string& text, std::int32_t durationCode) override;
    void setClipboardText(const std::string& text) override;

private:
    platform::Application& m_application;
    AlertDialog& m_dialog;
    // A dialog not yet put up when the shell goes is never put up.
    Lifetime m_lifetime;
};

} // namespace vexar
