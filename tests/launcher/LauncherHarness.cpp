/*
 * Connects the launcher to its test surroundings and drives it. The constructor prepares the
 * folders, settings and local store, and the helpers then place content on the server, in the
 * package or in the storage folder. start() builds the loader queue and the game over these shared
 * members, and stop() takes both down in a fixed order. Frames run only inside runUntil, on which
 * the other waiting methods are built, so nothing set up by a test moves on until it waits.
 * Content the launcher reads on starting belongs before start().
 */
#include "LauncherHarness.h"

#include "global/GlobalConfig.h"
#include "global/GlobalFunction.h"
#include "launcher/FileList.h"
#include "launcher/LauncherCookie.h"
#include "launcher/LoadingScreen.h"
#include "launcher/ResourceFolder.h"
#include "platform/native/NativeExtensions.h"
#include "platform/store/StoreFolder.h"
#include "support/PollUntil.h"
#include "support/ZlibXmlBuilder.h"
#include "tqfw/util/Cookie.h"
#include "tqfw/util/LinkedClassLibraries.h"

namespace launchertest {

LauncherHarness::LauncherHarness()
    : stores(std::make_shared<platform::StoreFolder>(storesFolder.path())),
      wallClock(std::make_shared<platform::ManualWallClock>(1.5e9)),
      libraries(std::make_shared<vexar::LinkedClassLibraries>()) {
    runtime.setFolders(applicationFolder.path(), userFolder.path() / "data", cacheFolder.path());
    settings.contentServer = server.url("");
    // Removes the slash that ends the server's root URL.
    settings.contentServer.pop_back();
    settings.userFolder = userFolder.path();
    packageFile(vexar::vxrGame::LOADING_ASSET, "loading screen");
    // The launcher and the updater read the local store before they write it.
    vexar::Cookie::setup(stores, wallClock);
}

// A failed ASSERT leaves a test before its own stop(), so the teardown order is ensured here.
// After an explicit stop() the second call finds both pointers already null.
LauncherHarness::~LauncherHarness() {
    stop();
}

// No lines give compressed empty text, which is a readable list without entries, not an empty
// file.
std::vector<std::uint8_t> LauncherHarness::packList(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += (i == 0 ? "" : "\r\n") + lines[i];
    }
    return testsupport::ZlibXmlBuilder::compress(text);
}

void LauncherHarness::serveVersion(std::string_view text) {
    serveFile("version.txt", text);
}

void LauncherHarness::serveServerList(const std::vector<std::string>& lines) {
    server.addFile(std::string(BASE) + "filelist.bin", packList(lines));
}

void LauncherHarness::serveFile(const std::string& path, std::string_view bytes) {
    server.addFile(std::string(BASE) + path, bytes);
}

void LauncherHarness::packageList(const std::vector<std::string>& lines) {
    applicationFolder.write("filelist.bin", packList(lines));
}

void LauncherHarness::packageFile(const std::string& path, std::string_view bytes) {
    applicationFolder.write(path, bytes);
}

std::filesystem::path LauncherHarness::storageFolder() const {
    return userFolder.path() / settings.applicationId;
}

// A missing list, a damaged one and one without entries all come back empty, so a test that must
// tell them apart has to look at the file itself.
std::vector<vexar::FileInfo> LauncherHarness::localList() const {
    const auto packed = vexar::ResourceFolder(storageFolder()).readFile(LOCAL_LIST);
    std::string error;
    const auto lines = packed ? vexar::FileList::unpackLines(*packed, error) : std::nullopt;
    if (!lines) {
        return {};
    }
    vexar::FileList list;
    list.readLocalLines(*lines);
    return list.entries();
}

void LauncherHarness::storeLocalList(const std::vector<std::string>& lines) {
    vexar::ResourceFolder(storageFolder()).writeFile(packList(lines), LOCAL_LIST);
}

std::string LauncherHarness::storedText(const std::string& key) const {
    return vexar::LauncherCookie::readText(key).value_or("");
}

void LauncherHarness::storeText(const std::string& key, const std::string& text) {
    vexar::LauncherCookie::writeText(key, text);
}

vexar::vxrGame& LauncherHarness::start() {
    vexar::GlobalFunction::setRuntimeVersion(runtime.runtimeVersion());
    loaders =
        std::make_unique<platform::LoaderQueue>(&http, vexar::vxrGame::resourceFiles(runtime, settings));
    // Both polls capture this, and the second dereferences loaders, so they have to be
    // disconnected before the queue goes.
    m_polls += application.addPoll([this] { http.poll(); });
    m_polls += application.addPoll([this] { loaders->poll(); });
    // The fields are given by position and must follow their order in LauncherEnvironment.
    m_game = std::make_unique<vexar::vxrGame>(vexar::LauncherEnvironment{
        application, runtime, http, *loaders, natives, stores, wallClock, libraries,
        [this](double volume) { volumes.push_back(volume); }, adoptedClient, settings, storageDisk});
    return *m_game;
}

// The order matters: the game refers to the queue and the HTTP client, so it goes first. The polls
// follow, as a later frame would call through the null loaders pointer. Requests are aborted while
// the queue still exists, and the queue goes last.
void LauncherHarness::stop() {
    m_game.reset();
    m_polls.disconnectAll();
    http.abortAll();
    loaders.reset();
}

bool LauncherHarness::runUntil(const std::function<bool()>& done) {
    return testsupport::pollUntil(done, [this] {
        http.waitForActivity(2);
        application.runFrame();
    });
}

void LauncherHarness::settle() {
    std::size_t quietFrames = 0;
    runUntil([&] {
        // One quiet check proves little, as the next request may start a frame later. A request in
        // flight sets the count back to 0, so 21 quiet checks in a row are needed.
        quietFrames = http.activeCount() == 0 ? quietFrames + 1 : 0;
        return quietFrames > 20;
    });
}

bool LauncherHarness::runUntilPassingTime(const std::function<bool()>& done, std::int64_t stepMs) {
    std::size_t quietFrames = 0;
    return runUntil([&] {
        quietFrames = http.activeCount() == 0 ? quietFrames + 1 : 0;
        // Time moves on the fourth quiet check in a row, then counting starts again. While a
        // request is in flight the manual clock stands still, so a slow answer does not use up the
        // launcher's time.
        if (quietFrames > 3) {
            clock.advance(stepMs);
            passedMs += stepMs;
            quietFrames = 0;
        }
        return done();
    });
}

// Also false before start() and once the loading screen has been removed, so wait for this before
// calling removeLoading.
bool LauncherHarness::updateEnded() const {
    return m_game && m_game->spLoading && m_game->spLoading->stateFrame() >= 3;
}

bool LauncherHarness::waitForAlert(std::size_t count) {
    return runUntil([&] { return alertCount() >= count; });
}

std::vector<std::string> LauncherHarness::extensionTrace() const {
    std::vector<std::string> lines;
    // The context is null if the extension was not created, which reads as an empty trace.
    const auto context = natives.latest(platform::NativeExtensions::MAKER_EXTENSION);
    if (!context) {
        return lines;
    }
    for (const auto& call : context->calls()) {
        if (call.functionName == "Trace" && !call.arguments.empty()) {
            // std::get throws if the argument is no string, so an unexpected Trace call fails the
            // test instead of being left out.
            lines.push_back(std::get<std::string>(call.arguments.front()));
        }
    }
    return lines;
}

} // namespace launchertest
