// What the desktop window offers the runtime while it is open: the system clipboard, through
// SDL. The window draws no dialogs or toasts of its own yet, so an alert is answered with its
// first button and a toast is logged, as without a window.
#pragma once

#include "platform/app/DesktopShell.h"

namespace platform {
class Application;
}

namespace vexar {

class WindowShell final : public platform::DesktopShell {
public:
    explicit WindowShell(platform::Application& application) : m_application(application) {}

    void showAlert(const platform::NativeAlert& alert, platform::AppRuntime::AlertCallback onClose) override;
    void showToast(const std::string& text, std::int32_t durationCode) override;
    void setClipboardText(const std::string& text) override;

private:
    platform::Application& m_application;
};

} // namespace vexar
