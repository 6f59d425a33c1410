/*
 * Drives a desktop client and its sandbox in one loop from one manual clock. SetUp starts the
 * sandbox, then startClient builds the edition on the sandbox's content address and adds the
 * listeners that fill client, inCity and alerts. From there the helpers alternate: runUntil moves
 * both sides on until a condition holds, and tap or type acts on what shown finds. The wait has to
 * come first, because shown gives null until the control is there. The edition is taken down
 * before the sandbox, both at the end and, with the sandbox kept, on a restart.
 */
#include "SandboxClientTest.h"

#include "commands/service/cs/pack/PacketCMD.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "models/PackModel.h"
#include "platform/container/Container.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/ui/TextInput.h"
#include "support/ContentFiles.h"
#include "support/PollUntil.h"
#include "uis/board/Activity35yearWnd.h"
#include "uis/city/ViewUpgradeWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace apptest {

using vexar::EnumEventType;

bool runUntil(platform::ManualClock& clock, vexar::DesktopEdition& edition, vexar::sandbox::Sandbox& sandbox,
              const std::function<bool()>& done) {
    // The sandbox is polled after the frame, so it can pick up in the same step what the frame
    // sent; its answer can reach the client from the next step on. The clock moves first, so the
    // frame already runs at the new time. False comes back when done never held, which callers
    // have to check.
    return testsupport::pollUntil(
        done,
        [&] {
            clock.advance(16);
            edition.http().waitForActivity(2);
            edition.application().runFrame();
            sandbox.poll();
        },
        std::chrono::seconds(30));
}

SandboxClientTest::~SandboxClientTest() {
    // The HTTP client goes before the servers it talks to.
    edition.reset();
    sandbox.reset();
    // The sink set in SetUp captures this test, so leaving it in place would call into a destroyed
    // object. It is put back only after the client and the sandbox are gone, so what they trace
    // while closing still passes through it.
    platform::setTraceSink(std::move(m_traceBefore));
    // These are static and outlive the test; the next client in the same process would otherwise
    // start with this one's state.
    vexar::GlobalVar::g_Dispather.reset();
    vexar::GlobalVar::g_Views.clear();
}

void SandboxClientTest::SetUp() {
    // Keeps the warnings TearDown reports and hands every line on to the sink that was there
    // before, so nothing disappears from the usual log.
    m_traceBefore = platform::setTraceSink([this](std::string_view line) {
        if (line.starts_with("[WARN] ") && line.find(": not found: ") != std::string_view::npos) {
            m_missingControls.emplace_back(line);
        }
        if (m_traceBefore) {
            m_traceBefore(line);
        }
    });
    auto settings = vexar::sandbox::SandboxSettings::defaults();
    settings.contentFolder = testsupport::contentPath();
    settings.generatedFolder = testsupport::generatedContentPath();
    settings.catalogue = testsupport::sourcePath("src/protocol/messages.json");
    settings.resourceVersion = "2016061302";
    // Comes after the defaults and before the start, so an override can replace any of the values
    // above as well as the script folder.
    configureSandbox(settings);
    if (const auto start = serverTimeAtStart()) {
        // Counts from the manual clock's reading at this moment: with a start of 1000 s, 2500 ms
        // of test time later it reads 1002.5 s. It has to exist before the sandbox, which is
        // started with it.
        serverClock = std::make_unique<FollowingWallClock>(*start, clock);
        sandbox = vexar::sandbox::Sandbox::start(settings, sandboxLog, clock, *serverClock);
    } else {
        sandbox = vexar::sandbox::Sandbox::start(settings, sandboxLog, clock);
    }
    // startClient dereferences the sandbox, so SetUp has to stop here when none was started.
    ASSERT_TRUE(sandbox);
    startClient();
}

// Everything tied to the old client is dropped before the new one starts: client would point to a
// destroyed container, and an inCity still true would end the next wait for the city at once. The
// alerts gathered so far stay.
void SandboxClientTest::restartClient() {
    edition.reset();
    vexar::GlobalVar::g_Views.clear();
    client = nullptr;
    inCity = false;
    startClient();
}

void SandboxClientTest::startClient() {
    vexar::DesktopEdition::Options options;
    options.settings.contentUrl = sandbox->contentUrl();
    options.settings.headlessSeconds = 3600;
    options.settings.screenshotFolder = folders.path() / "shots";
    options.runtime.language = language();
    options.runtime.applicationFolder = VEXAR_TEST_APPLICATION_FOLDER;
    // Lies in the fixture's own folder, so it is fresh for each test but survives restartClient;
    // logInRemembered needs what the earlier client stored there.
    options.runtime.storageFolder = folders.path() / "data";
    options.runtime.cacheFolder = folders.path() / "cache";
    options.runtime.networkConnected = true;
    // Until this callback runs client is null, which is why the login helpers test it first in
    // their waits. The listeners are added here for each new client, since each brings its own
    // container, and a test's own ones follow last.
    options.beforeStartUp = [this](platform::Container& container) {
        client = &container;
        container.dispatcher().addEventListener(EnumEventType::SHOW_CITY.name(),
                                                [this](const platform::Event&) { inCity = true; });
        container.dispatcher().addEventListener(
            EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
                // Guards against event data of another type as well as a null message. The text is
                // also printed, so a wait that times out shows what the client complained about.
                if (const auto* alert = event.dataAs<std::shared_ptr<vexar::MessageVO>>(); alert && *alert) {
                    alerts.push_back((*alert)->message);
                    std::cerr << "alert raised: " << (*alert)->message << '\n';
                }
            });
        listen(container);
    };
    edition = std::make_unique<vexar::DesktopEdition>(clock, std::move(options));
}

// Each line is a failure of its own and none ends the loop, so one run lists all the missing
// controls.
void SandboxClientTest::TearDown() {
    for (const auto& line : m_missingControls) {
        ADD_FAILURE() << "a window names a control its layout lacks: " << line;
    }
}

bool SandboxClientTest::runUntil(const std::function<bool()>& done) {
    return apptest::runUntil(clock, *edition, *sandbox, done);
}

// Ends on the first frame at or past the time: 300 ms takes 19 frames and really runs 304 ms. The
// result of the wait is dropped.
void SandboxClientTest::runFor(std::int64_t ms) {
    const std::int64_t end = clock.nowMs() + ms;
    runUntil([&] { return clock.nowMs() >= end; });
}

// A failed assertion returns from this method only. A caller that must not go on after a missed
// tap has to wrap the call in ASSERT_NO_FATAL_FAILURE.
void SandboxClientTest::tap(const std::shared_ptr<platform::DisplayObject>& object) {
    ASSERT_TRUE(object);
    ASSERT_TRUE(touchCentre(*object)) << object->name() << " is not on the stage";
    edition->application().runFrame();
}

void SandboxClientTest::type(const std::shared_ptr<platform::DisplayObject>& object, const std::string& text) {
    tap(object);
    const auto focused = platform::TextInput::focusedInput();
    // Comparing with the tapped object keeps the text from landing in an input that held the focus
    // before, such as the name field instead of the password.
    ASSERT_TRUE(focused && focused == object) << "the tap focused no input";
    focused->insertText(text);
}

// Searches from the mask layer down to the scene, so of two controls with one name, such as a
// "btnok", the one in the higher layer wins. The modal layer is asked only when no other layer has
// the name. Needs client to be set.
std::shared_ptr<platform::DisplayObject> SandboxClientTest::shown(std::string_view name) const {
    const auto views = client->find<vexar::TQViewManager>();
    for (int index = vexar::TQViewManager::MASK_LAYER; index >= vexar::TQViewManager::SCENE_LAYER; --index) {
        if (auto found = visibleBelow(views->layer(index), name)) {
            return found;
        }
    }
    return visibleBelow(views->modalLayer(), name);
}

void SandboxClientTest::logIn() {
    enterCity();
    closeBoard();
}

void SandboxClientTest::closeBoard() {
    ASSERT_TRUE(runUntil([] {
        const auto board = vexar::cachedWindow<vexar::Activity35yearWnd>();
        return board && board->stage() && board->visible();
    })) << "the announcement board";
    tap(apptest::visibleBelow(vexar::cachedWindow<vexar::Activity35yearWnd>(), "btnclose"));
}

void SandboxClientTest::confirmLevelUp() {
    ASSERT_TRUE(runUntil([] {
        const auto popup = vexar::cachedWindow<vexar::ViewUpgradeWnd>();
        return popup && popup->stage() && popup->visible();
    })) << "the level-up popup";
    tap(apptest::visibleBelow(vexar::cachedWindow<vexar::ViewUpgradeWnd>(), "btnmiddle"));
    // Any of the three counts as closed: the popup gone from the cache, off the stage, or just
    // hidden.
    ASSERT_TRUE(runUntil([] {
        const auto popup = vexar::cachedWindow<vexar::ViewUpgradeWnd>();
        return !popup || !popup->stage() || !popup->visible();
    })) << "its Confirm closes it";
}

void SandboxClientTest::waitForTheBag() {
    ASSERT_TRUE(runUntil([this] {
        return client->find<vexar::PackModel>()->packMaxCount > 0 && vexar::PacketCMD::startsNewLoad();
    })) << "the sample bag";
}

// Returns right after the role is confirmed, with the city perhaps not yet entered; callers wait
// for inCity themselves.
void SandboxClientTest::logInAs(const std::string& account) {
    ASSERT_TRUE(runUntil([this] { return client && shown("btnstart"); }));
    tap(shown("btnstart"));
    ASSERT_TRUE(runUntil([this] { return shown("btnoplogin") != nullptr; }));
    tap(shown("btnoplogin"));
    type(shown("txtname"), account);
    type(shown("txtpwd"), "Secret42");
    tap(shown("btnotherlogin"));
    ASSERT_TRUE(runUntil([this] { return shown("btnitem") && shown("btnok"); }));
    tap(shown("btnitem"));
    tap(shown("btnok"));
}

// Needs an earlier login on the same storage, as after restartClient; it types neither name nor
// password.
void SandboxClientTest::logInRemembered() {
    ASSERT_TRUE(runUntil([this] { return client && shown("btnstart"); }));
    tap(shown("btnstart"));
    ASSERT_TRUE(runUntil([this] { return shown("btnlogin") != nullptr; })) << "the remembered account";
    tap(shown("btnlogin"));
    ASSERT_TRUE(runUntil([this] { return shown("btnitem") && shown("btnok"); }));
    tap(shown("btnitem"));
    tap(shown("btnok"));
}

void SandboxClientTest::enterCity() {
    // Stops here when a login step failed, instead of waiting for a city that cannot come.
    ASSERT_NO_FATAL_FAILURE(logInAs("pilot7"));
    ASSERT_TRUE(runUntil([this] { return inCity; }));
}

// Call it once per test: the copy does not overwrite, so a second call throws on the files already
// there. A script name the samples lack gives edit an empty text and creates a new file.
void SandboxClientTest::useSampleScriptsWith(vexar::sandbox::SandboxSettings& settings, const std::string& script,
                                             const std::function<void(std::string& text)>& edit) {
    const auto scripts = folders.path() / "scripts";
    std::filesystem::copy(testsupport::contentPath() / "sandbox", scripts, std::filesystem::copy_options::recursive);
    const auto file = scripts / script;
    std::stringstream read;
    read << std::ifstream(file).rdbuf();
    std::string text = read.str();
    edit(text);
    // The stream is a temporary that closes at the end of this statement, so the whole text is on
    // disk before the sandbox starts.
    std::ofstream(file, std::ios::trunc) << text;
    settings.scriptFolder = scripts;
}

std::optional<Screenshot> SandboxClientTest::screenshot(const std::string& name) {
    const auto shot = folders.path() / "shots" / name;
    if (!edition->display().saveScreenshot(shot)) {
        return std::nullopt;
    }
    // The folder has to exist, since copy_file creates none and throws. A picture of the same name
    // from an earlier run is replaced.
    if (const char* keep = std::getenv("VEXAR_KEEP_SCREENSHOTS")) {
        std::filesystem::copy_file(shot, std::filesystem::path(keep) / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    return Screenshot::load(shot);
}

} // namespace apptest
