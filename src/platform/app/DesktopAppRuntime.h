// The application runtime of the desktop edition (Linux). Device facts come from the locale and
// uname, folders follow the XDG base directories under "vexar", dialogs and the clipboard go
// through the window's DesktopShell, and URLs open with xdg-open. Every setting can be given in
// Settings, for the sandbox and for tests. The application must outlive it.
#pragma once

#include "platform/app/AppRuntime.h"
#include "platform/signal/Connection.h"

#include <optional>
#include <string_view>
#include <sys/types.h>

namespace platform {

class Application;
class DesktopShell;

class DesktopAppRuntime final : public AppRuntime {
public:
    struct Settings {
        std::string language;                    // empty: from LC_ALL, LC_MESSAGES or LANG
        std::filesystem::path applicationFolder; // empty: the executable's folder
        std::filesystem::path storageFolder;     // empty: $XDG_DATA_HOME/vexar
        std::filesystem::path cacheFolder;       // empty: $XDG_CACHE_HOME/vexar
        ScreenSize screenSize{960, 640};
        std::optional<bool> networkConnected; // empty: some interface besides loopback is up
        std::optional<bool> onWifi;           // empty: as connected (a desktop is never metered)
        std::string urlOpener = "xdg-open";   // the program that opens web addresses
    };

    // The storage and cache folders are created when missing.
    explicit DesktopAppRuntime(Application& application);
    DesktopAppRuntime(Application& application, Settings settings);
    ~DesktopAppRuntime() override;

    std::string language() const override { return m_language; }
    std::string runtimeVersion() const override;
    std::string os() const override;
    std::string playerType() const override { return "Desktop"; }
    ScreenSize screenSize() const override { return m_settings.screenSize; }
    // The window reports the display's size once it knows it.
    void setScreenSize(ScreenSize size) { m_settings.screenSize = size; }

    std::filesystem::path applicationFolder() const override { return m_settings.applicationFolder; }
    std::filesystem::path storageFolder() const override { return m_settings.storageFolder; }
    std::filesystem::path cacheFolder() const override { return m_settings.cacheFolder; }

    // Without a shell (no window yet, or a headless run) an alert is logged and answered with
    // its first button on the next frame, so that nothing waits for an answer that cannot come;
    // a toast is logged.
    void showAlert(const NativeAlert& alert, AlertCallback onClose) override;
    void showToast(const std::string& text, std::int32_t durationCode) override;

    bool networkConnected() const override;
    bool onWifi() const override;

    void clearClipboard() override;
    void setClipboardText(const std::string& text) override;

    // Logs the address and hands it to the opener as one argument, never through a shell. Only
    // http and https addresses without control characters are opened; others are refused with
    // a warning.
    void openUrl(const std::string& url) override;

    void setShell(DesktopShell* shell) { m_shell = shell; }
    // The code given to exit(), 0 until then; main returns it.
    std::int32_t exitCode() const { return m_exitCode; }

    // "de_DE.UTF-8" gives "de", "zh_TW" gives "zh-TW"; "C", "POSIX" and "" give "en".
    static std::string languageFromLocale(std::string_view locale);
    // The folder "vexar" under an XDG variable's value, which counts only when it is an absolute
    // path, else under home / fallbackUnderHome (".local/share" or ".cache").
    static std::filesystem::path xdgFolder(std::string_view xdgValue, const std::filesystem::path& home,
                                           const std::filesystem::path& fallbackUnderHome);

protected:
    // Stops the frame loop; main returns exitCode().
    void terminate(std::int32_t code) override;

private:
    void reapFinishedOpeners();

    Application& m_application;
    Settings m_settings;
    std::string m_language;
    DesktopShell* m_shell = nullptr;
    std::int32_t m_exitCode = 0;
    std::vector<pid_t> m_openers;
    ScopedConnection m_reaping;
};

} // namespace platform
