// Stands in for the launcher's services to the client in tests: resource paths come back as
// they are (as for paths the resource lists do not hold), or where locations puts them, with the
// size 1, nothing is written,
// the account record lives in memory (info), and each call on the loading screen is noted in
// order. The publisher kit runs over fake native extensions (natives()).
#pragma once

#include "global/ILauncher.h"
#include "launcher/InAppPurchaseExtension.h"
#include "launcher/NuvelIOSExtension.h"
#include "launcher/RivmoExtension.h"
#include "launcher/RivmoIOSExtension.h"
#include "launcher/TolqueExtension.h"
#include "platform/native/FakeNativeExtensions.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

class LauncherStandIn final : public vexar::ILauncher {
public:
    LauncherStandIn();

    std::string getUrl(const std::string& path) const override {
        const auto moved = locations.find(path);
        return moved == locations.end() ? path : moved->second;
    }
    std::int32_t getSize(const std::string&) const override { return 1; }
    bool writeFile(std::span<const std::uint8_t>, const std::string&) override { return false; }
    void deleteFile(const std::string&) override {}
    std::optional<vexar::AccountInfo> getInfo() override { return info; }
    void saveInfo(const std::optional<vexar::AccountInfo>& record) override {
        if (record) {
            info = record;
        }
    }
    vexar::RivmoExtension& getPlatformExt() override { return m_platformExt; }
    vexar::RivmoIOSExtension* getPlatformIOSExt() override { return &m_iosKit; }
    vexar::TolqueExtension& getTolqueExt() override { return m_tolqueExt; }
    // Only for a test that sets inAppStore, so the others' iOS kits stay without one.
    vexar::InAppPurchaseExtension* getInAppPurchaseExt() override {
        if (inAppStore && !m_inAppPurchase) {
            m_inAppPurchase.emplace(m_natives);
        }
        return inAppStore ? &*m_inAppPurchase : nullptr;
    }
    // Only for a test that sets operatorKit.
    vexar::NuvelIOSExtension* getNuvelIOSExt() override {
        if (operatorKit && !m_operatorKit) {
            m_operatorKit.emplace(m_natives);
        }
        return operatorKit ? &*m_operatorKit : nullptr;
    }
    platform::NativeExtensions* nativeExtensions() override { return &m_natives; }
    platform::HttpClient* httpClient() override { return http; }
    // Noted as "state N" and "removeLoading"; the progress is kept apart.
    void setLoadingState(std::int32_t state) override;
    void setLoadProgress(double progress) override;
    void removeLoading() override;
    void quit(const std::string& message) override { quits.push_back(message); }
    // Counted in kitQuits; always taken.
    bool quitThroughKit() override {
        ++kitQuits;
        return true;
    }
    vexar::ILoginGameRecorder* updateExt() const override { return nullptr; }
    std::string getIDFA() const override { return "00000000-0000-0000-0000-000000000000"; }
    void hideAD() override {}

    // Each note is also told here (the harness keeps one journal of the start-up).
    std::function<void(const std::string&)> onNote;

    // The contexts the kits opened, to play the kits' reports.
    platform::FakeNativeExtensions& natives() { return m_natives; }

    // Resource paths that a test's resource list places elsewhere ("generated:/..." for files the
    // build packs), as the launcher's lists do.
    std::map<std::string, std::string> locations;

    // The host's HTTP client, when the test has one.
    platform::HttpClient* http = nullptr;
    std::optional<vexar::AccountInfo> info;
    std::vector<std::string> notes;
    std::vector<double> progress;
    std::vector<std::string> quits;
    int kitQuits = 0;
    // The device's in-app store over the fake natives (its id: InAppPurchaseExtension::EXTENSION_ID).
    bool inAppStore = false;
    // The operator's native kit of "ios_t" (its id: NuvelIOSExtension::EXTENSION_ID).
    bool operatorKit = false;

private:
    void note(const std::string& entry);

    platform::FakeNativeExtensions m_natives;
    vexar::RivmoExtension m_platformExt;
    vexar::RivmoIOSExtension m_iosKit;
    vexar::TolqueExtension m_tolqueExt;
    std::optional<vexar::InAppPurchaseExtension> m_inAppPurchase;
    std::optional<vexar::NuvelIOSExtension> m_operatorKit;
};

} // namespace testsupport
