// An application runtime for tests: the device facts are whatever the test sets, and every
// alert, toast, clipboard change, opened URL and exit is recorded for the test to check. Alerts
// wait until the test answers them with answerAlert.
#pragma once

#include "platform/app/AppRuntime.h"

#include <optional>

namespace platform {

class FakeAppRuntime final : public AppRuntime {
public:
    struct ShownAlert {
        NativeAlert alert;
        AlertCallback onClose;
        bool answered = false;
    };
    struct ShownToast {
        std::string text;
        std::int32_t durationCode = 0;
    };

    std::string language() const override { return m_language; }
    std::string runtimeVersion() const override { return m_runtimeVersion; }
    std::string os() const override { return m_os; }
    std::string playerType() const override { return m_playerType; }
    ScreenSize screenSize() const override { return m_screenSize; }
    std::filesystem::path applicationFolder() const override { return m_applicationFolder; }
    std::filesystem::path storageFolder() const override { return m_storageFolder; }
    std::filesystem::path cacheFolder() const override { return m_cacheFolder; }
    bool networkConnected() const override { return m_connected; }
    bool onWifi() const override { return m_onWifi; }

    void setLanguage(std::string language) { m_language = std::move(language); }
    void setRuntimeVersion(std::string version) { m_runtimeVersion = std::move(version); }
    void setOs(std::string os) { m_os = std::move(os); }
    void setPlayerType(std::string type) { m_playerType = std::move(type); }
    void setScreenSize(ScreenSize size) { m_screenSize = size; }
    void setFolders(std::filesystem::path application, std::filesystem::path storage, std::filesystem::path cache);
    void setNetwork(bool connected, bool onWifi);

    void showAlert(const NativeAlert& alert, AlertCallback onClose) override;
    void showToast(const std::string& text, std::int32_t durationCode) override;
    void clearClipboard() override { m_clipboard.reset(); }
    void setClipboardText(const std::string& text) override { m_clipboard = text; }
    void openUrl(const std::string& url) override { m_openedUrls.push_back(url); }

    const std::vector<ShownAlert>& alerts() const { return m_alerts; }
    // Answers the alert at index (in the order shown) with the button; false when there is no
    // such alert or it was answered before.
    bool answerAlert(std::size_t index, std::int32_t buttonIndex);
    const std::vector<ShownToast>& toasts() const { return m_toasts; }
    // Empty after clearClipboard and at first.
    const std::optional<std::string>& clipboardText() const { return m_clipboard; }
    const std::vector<std::string>& openedUrls() const { return m_openedUrls; }
    // The code given to exit(), empty while the application runs.
    const std::optional<std::int32_t>& exitCode() const { return m_exitCode; }

protected:
    void terminate(std::int32_t code) override { m_exitCode = code; }

private:
    std::string m_language = "en";
    std::string m_runtimeVersion = "AND 1,0,0,0";
    std::string m_os = "Linux";
    std::string m_playerType = "Desktop";
    ScreenSize m_screenSize{960, 640};
    std::filesystem::path m_applicationFolder;
    std::filesystem::path m_storageFolder;
    std::filesystem::path m_cacheFolder;
    bool m_connected = true;
    bool m_onWifi = true;
    std::vector<ShownAlert> m_alerts;
    std::vector<ShownToast> m_toasts;
    std::optional<std::string> m_clipboard;
    std::vector<std::string> m_openedUrls;
    std::optional<std::int32_t> m_exitCode;
};

} // namespace platform
