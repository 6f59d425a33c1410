// Runs the launcher in-process against a loopback content server: temporary application, user,
// cache and store folders, a fake application runtime, the real HTTP client and loader queue on
// a manual clock, fake native extensions and the class libraries the code libraries stand for.
// Tests set up the content and the device, start the launcher and drive frames until what they
// wait for has happened.
#pragma once

#include "PrintFileInfo.h"
#include "launcher/FileInfo.h"
#include "launcher/LauncherSettings.h"
#include "launcher/vxrGame.h"
#include "platform/app/Application.h"
#include "platform/app/FakeAppRuntime.h"
#include "platform/http/HttpClient.h"
#include "platform/loader/LoaderQueue.h"
#include "platform/native/FakeNativeExtensions.h"
#include "platform/signal/Connection.h"
#include "platform/time/Clock.h"
#include "support/ContentServer.h"
#include "support/TempFolder.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class StoreFolder;
}

namespace vexar {
class LinkedClassLibraries;
class StorageDisk;
} // namespace vexar

namespace launchertest {

class LauncherHarness {
public:
    // The content base path on the server and the packaged resource version.
    static constexpr const char* BASE = "android/and_eur/";
    static constexpr const char* APP_VERSION = "2016061301";
    static constexpr const char* LOCAL_LIST = "filelist_2016061301.bin";

    LauncherHarness();
    ~LauncherHarness();
    LauncherHarness(const LauncherHarness&) = delete;
    LauncherHarness& operator=(const LauncherHarness&) = delete;

    // A resource list file: the lines joined by "\r\n", packed.
    static std::vector<std::uint8_t> packList(const std::vector<std::string>& lines);

    void serveVersion(std::string_view text);
    void serveServerList(const std::vector<std::string>& lines);
    // A file below the content base path.
    void serveFile(const std::string& path, std::string_view bytes);
    void packageList(const std::vector<std::string>& lines);
    void packageFile(const std::string& path, std::string_view bytes);
    // The storage folder and the local list in it, as the launcher left them.
    std::filesystem::path storageFolder() const;
    std::vector<vexar::FileInfo> localList() const;
    void storeLocalList(const std::vector<std::string>& lines);
    // The "data" of a record in the local store "VexarMobile", or "" when there is none.
    std::string storedText(const std::string& key) const;
    void storeText(const std::string& key, const std::string& text);

    // Makes the loader queue and the launcher, which starts at once.
    vexar::vxrGame& start();
    vexar::vxrGame& game() { return *m_game; }
    void stop();

    // Runs frames (answering HTTP as it comes) until done() holds; false when it never did.
    bool runUntil(const std::function<bool()>& done);
    // Runs frames until the launcher has nothing in flight for a moment.
    void settle();
    // As runUntil, letting stepMs of the manual clock pass whenever nothing is in flight, so that
    // retries waiting on the clock come due; the time passed is added to passedMs.
    bool runUntilPassingTime(const std::function<bool()>& done, std::int64_t stepMs = 1000);

    bool updateEnded() const;
    std::size_t alertCount() const { return runtime.alerts().size(); }
    bool waitForAlert(std::size_t count = 1);
    const platform::NativeAlert& alert(std::size_t index) const { return runtime.alerts().at(index).alert; }
    // The lines the updater traced through the maker's extension.
    std::vector<std::string> extensionTrace() const;
    std::size_t requests(const std::string& path) const {
        return server.requestCount(std::string(BASE) + path);
    }

    testsupport::ContentServer server;
    testsupport::TempFolder applicationFolder;
    testsupport::TempFolder userFolder;
    testsupport::TempFolder cacheFolder;
    testsupport::TempFolder storesFolder;
    platform::ManualClock clock;
    platform::Application application{clock};
    platform::FakeAppRuntime runtime;
    platform::HttpClient http{clock};
    platform::FakeNativeExtensions natives;
    std::shared_ptr<platform::StoreFolder> stores;
    std::shared_ptr<platform::ManualWallClock> wallClock;
    std::shared_ptr<vexar::LinkedClassLibraries> libraries;
    std::vector<double> volumes;
    std::any adoptedClient;
    vexar::LauncherSettings settings;
    // The disk under the storage folder; null: the local file system.
    std::shared_ptr<vexar::StorageDisk> storageDisk;
    std::int64_t passedMs = 0;
    std::unique_ptr<platform::LoaderQueue> loaders;

private:
    platform::ConnectionBag m_polls;
    std::unique_ptr<vexar::vxrGame> m_game;
};

} // namespace launchertest
