/*
 * Records what the application asks for, and holds each alert's callback until answerAlert runs
 * it, so a test decides when and how a dialog closes.
 */
#include "platform/app/FakeAppRuntime.h"

namespace platform {

void FakeAppRuntime::setFolders(std::filesystem::path application, std::filesystem::path storage,
                                std::filesystem::path cache) {
    m_applicationFolder = std::move(application);
    m_storageFolder = std::move(storage);
    m_cacheFolder = std::move(cache);
}

void FakeAppRuntime::setNetwork(bool connected, bool onWifi) {
    m_connected = connected;
    m_onWifi = onWifi;
}

void FakeAppRuntime::showAlert(const NativeAlert& alert, AlertCallback onClose) {
    m_alerts.push_back({alert, std::move(onClose)});
}

void FakeAppRuntime::showToast(const std::string& text, std::int32_t durationCode) {
    m_toasts.push_back({text, durationCode});
}

// Each alert can be answered once, and answered ones stay in the list, so indices remain stable.
bool FakeAppRuntime::answerAlert(std::size_t index, std::int32_t buttonIndex) {
    if (index >= m_alerts.size() || m_alerts[index].answered) {
        return false;
    }
    // Marked before the callback runs, so a nested call for the same index returns false.
    m_alerts[index].answered = true;
    // Take the callback out first: it may show further alerts, which moves the list.
    const AlertCallback onClose = m_alerts[index].onClose;
    if (onClose) {
        onClose(buttonIndex);
    }
    return true;
}

} // namespace platform
