// The application runtime as the launcher and the client see it: device facts, the folders,
// lifecycle and the back key, native alerts and toasts, network state, clipboard, the browser
// and exit. DesktopAppRuntime serves the desktop edition; FakeAppRuntime serves tests. The
// window or activity reports lifecycle changes and the back key through the notify functions.
#pragma once

#include "platform/signal/Signal.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct ScreenSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// A native dialog: a caption, a text and its buttons, first to last.
struct NativeAlert {
    std::string title;
    std::string text;
    std::vector<std::string> buttons;
};

// Raised with the back key. Its default action leaves the application; a listener that handles
// the key itself prevents it.
class BackKeyEvent {
public:
    void preventDefault() { m_defaultPrevented = true; }
    bool isDefaultPrevented() const { return m_defaultPrevented; }

private:
    bool m_defaultPrevented = false;
};

class AppRuntime {
public:
    // The index of the button the user chose, counted from 0.
    using AlertCallback = std::function<void(std::int32_t buttonIndex)>;

    AppRuntime() = default;
    AppRuntime(const AppRuntime&) = delete;
    AppRuntime& operator=(const AppRuntime&) = delete;
    virtual ~AppRuntime() = default;

    // The device language: a two-letter code ("en", "de", "fr"), or "zh-CN" / "zh-TW" for Chinese.
    virtual std::string language() const = 0;
    // Begins with the platform: "AND", "IOS", "WIN", "MAC" or "LNX", then the version, as in
    // "AND 1,0,0,0".
    virtual std::string runtimeVersion() const = 0;
    // The operating system's own text, as in "Linux 6.1.0" or "iPhone OS 9.3 iPad4,1".
    virtual std::string os() const = 0;
    // "Desktop" for the application runtime on every device; another text in a development player.
    virtual std::string playerType() const = 0;
    // The full-screen size in pixels.
    virtual ScreenSize screenSize() const = 0;

    // Where the packaged files lie (read only).
    virtual std::filesystem::path applicationFolder() const = 0;
    // Where the application keeps its own files for good.
    virtual std::filesystem::path storageFolder() const = 0;
    // Where it keeps files that the system may clear.
    virtual std::filesystem::path cacheFolder() const = 0;

    // Alerts never block: onClose runs later, when the user has answered.
    virtual void showAlert(const NativeAlert& alert, AlertCallback onClose) = 0;
    // A short message that goes by itself; durationCode 0 is short, 1 long.
    virtual void showToast(const std::string& text, std::int32_t durationCode) = 0;

    virtual bool networkConnected() const = 0;
    virtual bool onWifi() const = 0;

    virtual void clearClipboard() = 0;
    virtual void setClipboardText(const std::string& text) = 0;

    // Opens the address in the system browser; the application keeps running.
    virtual void openUrl(const std::string& url) = 0;

    Signal<>& activated() { return m_activated; }
    Signal<>& deactivated() { return m_deactivated; }
    Signal<>& exiting() { return m_exiting; }
    Signal<BackKeyEvent&>& backKey() { return m_backKey; }

    void notifyActivated() { m_activated.dispatch(); }
    void notifyDeactivated() { m_deactivated.dispatch(); }
    // Raises backKey(); leaves the application (exit code 0) unless a listener prevented that.
    // Returns whether it was prevented.
    bool pressBackKey();

    // Raises exiting() and ends the application with the code; later calls do nothing.
    void exit(std::int32_t code);
    bool exitRequested() const { return m_exitRequested; }

protected:
    // Ends the application; called once, after exiting() was raised.
    virtual void terminate(std::int32_t code) = 0;

private:
    Signal<> m_activated{"activate"};
    Signal<> m_deactivated{"deactivate"};
    Signal<> m_exiting{"exiting"};
    Signal<BackKeyEvent&> m_backKey{"backKey"};
    bool m_exitRequested = false;
};

} // namespace platform
