/*
 * Runs the client inside the test process, with a manual clock, a temporary store and noted sounds
 * in place of the real ones. The constructor prepares the store, the loader queue and the polls;
 * start() fills GlobalConfig, defines the client class and makes one instance; the frames a test
 * runs then carry the start-up on until container() is no longer null. Heard events and the
 * launcher's calls go into one journal in the order they happen. Cookie, LoaderHelper,
 * GlobalConfig and GlobalVar are shared by the process, so two harnesses must not be alive at
 * once.
 */
#include "support/client/ClientHarness.h"

#include "global/GlobalConfig.h"
#include "commands/init/RegProtosCMD.h"
#include "global/GlobalVar.h"
#include "platform/console/DebugConsole.h"
#include "platform/container/BeanAddition.h"
#include "platform/container/Container.h"
#include "platform/display/Stage.h"
#include "platform/engine/DisplayEngine.h"
#include "platform/layout/SizeOnlyTextureFactory.h"
#include "platform/store/StoreFolder.h"
#include "support/ContentFiles.h"
#include "tqfw/util/ClassDefinition.h"
#include "tqfw/util/Cookie.h"
#include "tqfw/util/LinkedClassLibraries.h"
#include "tqfw/util/LoaderHelper.h"
#include "views/GameRoot.h"
#include "services/SocketService.h"
#include "views/TQViewManager.h"
#include "vxrClient.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sstream>
#include <utility>

namespace testsupport {
namespace {

constexpr const char* LOADER_CONFIG = "config/LoaderConfig_and_eur.xml";
// Frames after a swipe for the pages to finish sliding.
constexpr int SETTLING_FRAMES = 60;

// A file that cannot be opened gives empty text and no error here. For the loader configuration
// this comes out in start(), which throws because empty text is not an XML document.
std::string readText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

platform::LocalFiles contentFiles(const std::filesystem::path& fixtureFolder) {
    platform::LocalFiles files(contentPath(""));
    files.addRoot("generated", generatedContentPath(""));
    files.addRoot("fixture", fixtureFolder);
    return files;
}

} // namespace

ClientHarness::ClientHarness()
    : stores(std::make_shared<platform::StoreFolder>(storesFolder.path())),
      wallClock(std::make_shared<platform::ManualWallClock>(1.5e9)),
      loaders(std::make_unique<platform::LoaderQueue>(nullptr, contentFiles(fixtureFiles.path()))),
      libraries(std::make_shared<vexar::LinkedClassLibraries>()) {
    // Read here but parsed in start(), so a test can edit or replace the text in between.
    loaderConfig = readText(contentPath(LOADER_CONFIG));
    vexar::Cookie::setup(stores, wallClock);
    vexar::LoaderHelper::getInstance().setLibraries(libraries);
    m_polls += application.addPoll([this] { loaders->poll(); });
    m_polls += application.addPoll([this] { http.poll(); });
    launcher.http = &http;
    launcher.onNote = [this](const std::string& entry) { m_journal.push_back(entry); };
}

ClientHarness::~ClientHarness() {
    // The client goes first, while the loaders, sounds, runtime and launcher it was given still
    // exist. The polls capture this harness, and LoaderHelper outlives it, so both are released
    // before the members are destroyed.
    stop();
    m_polls.disconnectAll();
    vexar::LoaderHelper::getInstance().setLibraries(nullptr);
    vexar::GlobalVar::g_Dispather.reset();
}

void ClientHarness::stop() {
    // Listeners go before the client, so events raised while it closes down do not reach the
    // journal. A repeated call, such as the destructor's after a test's own, finds nothing left to
    // end. Afterwards container() gives nullptr, but engine() and root() may not be called.
    m_listeners.disconnectAll();
    m_client.reset();
}

void ClientHarness::storeText(const std::string& key, const std::string& data) {
    // The text is wrapped in an object under the key "data". Cookie::setup ran in the constructor,
    // so records can be written before start().
    vexar::Cookie(std::string(vexar::Cookie::DEFAULT_NAME), 0).put(key, nlohmann::json{{"data", data}});
}

void ClientHarness::defineClass(const std::string& library, const std::string& name) {
    // The definition gets a default-made factory: the class can be looked up by name, but nothing
    // here gives it a way to make an instance.
    libraries->define(
        library, std::make_shared<const vexar::ClassDefinition>(name, vexar::ClassDefinition::Factory()));
    libraries->markLoaded(library);
}

void ClientHarness::hear(std::vector<std::string> eventNames) {
    // Replaces the earlier list and does not add to it. The names are read when the container is
    // about to start up, so a later call has no effect.
    m_heard = std::move(eventNames);
}

void ClientHarness::fillGlobalConfig() {
    using vexar::GlobalConfig;
    GlobalConfig::g_language = language;
    GlobalConfig::g_Platform = platformKey;
    GlobalConfig::g_bForAudit = audit;
    GlobalConfig::CLIENTVERCODE = versionCode;
    GlobalConfig::CLIENTVERSION = "2016061301";
    GlobalConfig::g_Loader = &launcher;
}

vexar::vxrClient& ClientHarness::start() {
    pugi::xml_document config;
    if (!config.load_string(loaderConfig.c_str())) {
        throw std::runtime_error("the harness's loader configuration is not XML");
    }
    loaders->addConfiguration(config);
    // Comes before the instance is made, so that the client finds its edition, version and
    // launcher from the beginning. Harness fields changed after this are not copied again.
    fillGlobalConfig();

    vexar::ClientEnvironment environment{
        .application = application,
        .runtime = runtime,
        .loaders = *loaders,
        .sounds = sounds,
        .textures = std::make_shared<platform::SizeOnlyTextureFactory>(),
        .wallClock = wallClock,
        .contentFolder = contentPath(""),
        .windowSize = windowSize,
        .settings = settings,
        .beforeStartUp =
            [this](platform::Container& container) {
                // These listeners are added before the test's own hook runs, so they stand ahead
                // of any listener or binding the hook adds.
                for (const auto& name : m_heard) {
                    m_listeners += container.dispatcher().addEventListener(
                        name, [this](const platform::Event& event) { m_journal.push_back(event.type); });
                }
                if (beforeStartUp) {
                    beforeStartUp(container);
                }
            },
    };
    vexar::vxrClient::define(*libraries, std::move(environment));
    libraries->markLoaded(vexar::vxrClient::LIBRARY);
    const auto definition = libraries->getClass(vexar::vxrClient::LIBRARY, vexar::vxrClient::CLASS_NAME);
    // The instance arrives as a std::any, and the cast throws if the factory made anything but a
    // shared pointer to the client.
    m_client = std::any_cast<std::shared_ptr<vexar::vxrClient>>(definition->newInstance());
    return *m_client;
}

void ClientHarness::runFrame(std::int64_t ms) {
    // The clock moves first, so the frame already sees the new time.
    clock.advance(ms);
    application.runFrame();
}

void ClientHarness::runSeconds(int seconds) {
    for (int frame = 0; frame < seconds * 10; ++frame) {
        runFrame(100);
    }
}

void ClientHarness::tap(const platform::DisplayObject& object) {
    const platform::Rect bounds = object.getBounds(nullptr);
    const platform::Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    auto& stage = engine().stage();
    // Both phases carry the same touch number, which rises after the lift so that the next tap is
    // a new finger. No frame runs between them. Bounds starting at x 100 with a width of 40 are
    // touched at x 120.
    stage.handleTouch(m_touch, platform::TouchPhase::Began, centre);
    stage.handleTouch(m_touch++, platform::TouchPhase::Ended, centre);
    runFrame();
}

void ClientHarness::swipe(double fromX, double toX, double y) {
    auto& stage = engine().stage();
    stage.handleTouch(m_touch, platform::TouchPhase::Began, {fromX, y});
    stage.handleTouch(m_touch, platform::TouchPhase::Moved, {toX, y});
    stage.handleTouch(m_touch++, platform::TouchPhase::Ended, {toX, y});
    // 60 frames of 16 ms make 960 ms of clock time.
    for (int frame = 0; frame < SETTLING_FRAMES; ++frame) {
        runFrame();
    }
}

bool ClientHarness::runUntil(const std::function<bool()>& done, std::int64_t frameMs, int maxFrames) {
    // The condition is tested before each frame, so one that already holds costs no frame, and
    // once more after the last, so that frame counts too. The defaults allow 500 frames of 16 ms,
    // or 8 seconds of clock time.
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) {
            return true;
        }
        runFrame(frameMs);
    }
    return done();
}

FakeSocket& ClientHarness::connectFakeGameServer() {
    auto login = std::make_unique<FakeSocket>();
    auto game = std::make_unique<FakeSocket>();
    // Taken before the pointer is moved away. The socket itself stays where it is and now belongs
    // to the service, so the reference returned is good for as long as that service lives.
    FakeSocket& gameSocket = *game;
    m_fakeService = std::make_shared<vexar::SocketService>(std::move(login), std::move(game));
    container()->addBean(platform::BeanAddition::of(m_fakeService));
    // Handlers are registered before the connection opens, so the first message from the server
    // already finds its own.
    for (const auto& registration : vexar::RegProtosCMD::registrations()) {
        m_fakeService->registerHandler(registration.id, registration.type);
    }
    m_fakeService->connect(vexar::GlobalVar::g_idCS, "127.0.0.1", 2);
    gameSocket.acceptConnection();
    runFrame();
    return gameSocket;
}

bool ClientHarness::startUp() {
    start();
    return runUntil([this] { return container() != nullptr; });
}

platform::DisplayEngine& ClientHarness::engine() {
    return m_client->engine();
}

vexar::GameRoot& ClientHarness::root() {
    // Needs a started client whose engine has made its root; container() checks for both before it
    // calls this.
    return static_cast<vexar::GameRoot&>(*engine().root());
}

platform::Container* ClientHarness::container() {
    if (!m_client || !engine().root()) {
        return nullptr;
    }
    return root().container();
}

std::vector<std::string> ClientHarness::logged(platform::LogLevel level) const {
    std::vector<std::string> messages;
    // Without a client or a console the result is empty, so an empty list alone does not prove
    // that nothing was logged.
    if (m_client && m_client->console()) {
        for (const auto& line : m_client->console()->lines()) {
            if (line.level == level) {
                messages.push_back(line.message);
            }
        }
    }
    return messages;
}

bool ClientHarness::logged(platform::LogLevel level, std::string_view text) const {
    const auto messages = logged(level);
    // Looks for the text anywhere in a message, with case respected. An empty text matches any
    // message.
    return std::any_of(messages.begin(), messages.end(), [text](const std::string& message) {
        return message.find(text) != std::string::npos;
    });
}

std::shared_ptr<vexar::TQViewManager> ClientHarness::viewManager() {
    auto* built = container();
    return built ? built->find<vexar::TQViewManager>() : nullptr;
}

void ClientHarness::closeWindowsAbove(const std::shared_ptr<platform::DisplayObject>& view) {
    const auto views = viewManager();
    // With A, B and C stacked and A given, C closes and then B. A view that is not on the stack,
    // or a null one, is never met, so the whole stack is closed.
    while (views && !views->stackView().empty() && views->stackView().back().view != view) {
        views->removeView(views->stackView().back().view, vexar::TQViewManager::UI_LAYER);
    }
}

std::vector<std::string> ClientHarness::journalSince(std::size_t& mark) const {
    // With five entries and a mark of 3, the last two are returned and the mark becomes 5. A mark
    // past the end is cut back to the size, which gives an empty list instead of an iterator out
    // of range.
    const auto from = m_journal.begin() + static_cast<std::ptrdiff_t>(std::min(mark, m_journal.size()));
    mark = m_journal.size();
    return {from, m_journal.end()};
}

} // namespace testsupport
