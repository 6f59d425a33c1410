// What the desktop window offers the runtime while it is open: alerts as dialogs that wait for
// the player (AlertDialog, or the game's own box in the window, WindowAlertBox, where the system
// shows none), and the system clipboard through SDL. The window draws no toasts of
// its own yet, so a toast is logged, as without a window.
#pragma once

#include "app/AlertDialog.h"
#include "app/WindowAlertBox.h"
#include "launcher/Lifetime.h"
#include "platform/app/DesktopShell.h"

namespace platform {
class Application;
}

namespace vexar {

class WindowShell final : public platform::DesktopShell {
public:
    // All three must outlive the shell.
    WindowShell(platform::Application& application, AlertDialog& dialog, WindowAlertBox& box)
        : m_application(application), m_dialog(dialog), m_box(box) {}

    // The dialog is put up on the next frame, never inside the call, and its answer goes to
    // onClose. Where the system can show no dialog, the alert is drawn in the window's own box,
    // which waits for the player just the same: no question is ever answered for the player.
    void showAlert(const platform::NativeAlert& alert, platform::AppRuntime::AlertCallback onClose) override;
    void showToast(const std::string& text, std::int32_t durationCode) override;
    void setClipboardText(const std::string& text) override;

private:
    platform::Application& m_application;
    AlertDialog& m_dialog;
    WindowAlertBox& m_box;
    // A dialog not yet put up when the shell goes is never put up.
    Lifetime m_lifetime;
};

} // namespace vexar
