#include "app/DesktopEdition.h"

#include "ClientEnvironment.h"
#include "app/AuditMaskView.h"
#include "app/LoadingScreenView.h"
#include "app/PackagedFile.h"
#include "app/WindowShell.h"
#include "global/GlobalFunction.h"
#include "launcher/LauncherEnvironment.h"
#include "launcher/LoadingScreen.h"
#include "launcher/vxrGame.h"
#include "platform/display/TextField.h"
#include "platform/engine/DisplayEngine.h"
#include "platform/loader/BetweenFrames.h"
#include "platform/loader/LoaderQueue.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"
#include "platform/loader/LocalFiles.h"
#include "platform/log/Log.h"
#include "platform/num/Number.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/SdlTextureFactory.h"
#include "platform/render/TtfTextMeasurer.h"
#include "platform/sound/MixerSoundOutput.h"
#include "platform/store/StoreFolder.h"
#include "platform/time/Clock.h"
#include "tqfw/util/ClassDefinition.h"
#include "tqfw/util/LinkedClassLibraries.h"
#include "tqfw/util/LoaderHelper.h"
#include "vxrClient.h"

#include <algorithm>
#include <cstdlib>
#include <malloc.h>

namespace vexar {
namespace {

constexpr const char* STORES_FOLDER = "stores";

bool environmentNames(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// How long a sound's bytes may take from the content server; past it the sound counts as
// unreadable and plays nothing, so a lost answer never leaves it waiting as if it played.
constexpr std::int64_t SOUND_FETCH_TIMEOUT_MS = 30000;

// The bytes of a sound's location: a file below the application's or the storage folder at once,
// an HTTP location when its answer comes in on the frame loop.
platform::MixerSoundOutput::FetchBytes soundBytes(platform::HttpClient& http, platform::LocalFiles files) {
    return [&http, files = std::move(files)](const std::string& url, platform::MixerSoundOutput::BytesReady ready) {
        if (!platform::LocalFiles::isHttp(url)) {
            const auto file = files.resolve(url);
            ready(file ? readPackagedFile(*file, "the sound " + url + " plays nothing") : std::vector<std::uint8_t>());
            return;
        }
        platform::HttpRequest request;
        request.url = url;
        request.timeoutMs = SOUND_FETCH_TIMEOUT_MS;
        platform::HttpHandlers handlers;
        handlers.onComplete = [ready](const platform::HttpResponse& answer) { ready(answer.body); };
        handlers.onFail = [ready](const platform::HttpError&) { ready({}); };
        http.send(request, std::move(handlers));
    };
}

void defineClass(LinkedClassLibraries& libraries, const std::string& library, const std::string& name) {
    libraries.define(library, std::make_shared<const ClassDefinition>(name, ClassDefinition::Factory()));
}

} // namespace

bool DesktopEdition::hasDisplay() {
    return environmentNames("DISPLAY") || environmentNames("WAYLAND_DISPLAY") ||
           environmentNames("SDL_VIDEODRIVER");
}

// Blocks of a megabyte and more (decoded pictures, table buffers) are mapped from the system and
// go back to it when freed, so the pictures the budget lets go of leave no holes in the heap: by
// default the allocator raises that threshold to the largest block freed so far.
void DesktopEdition::returnLargeBlocksToTheSystem() {
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
}

DesktopEdition::DesktopEdition(const platform::MonotonicClock& clock, Options options)
    : m_options(std::move(options)), m_application(clock),
      m_runtime(m_application,
                [this] {
                    auto settings = m_options.runtime;
                    settings.screenSize = m_options.settings.windowSize;
                    return settings;
                }()),
      m_http(clock), m_natives(m_application),
      m_stores(std::make_shared<platform::StoreFolder>(m_runtime.storageFolder() / STORES_FOLDER)),
      m_wallClock(std::make_shared<platform::SystemWallClock>()),
      m_libraries(std::make_shared<LinkedClassLibraries>()),
      m_fonts(std::make_shared<platform::FontLibrary>()),
      m_pictures(std::make_shared<platform::SdlTextureFactory>(
          static_cast<std::size_t>(m_options.settings.pictureBudgetMB) << 20)) {
    returnLargeBlocksToTheSystem();
    const bool window = !m_options.settings.headlessSeconds && hasDisplay();
    m_display = std::make_unique<DesktopDisplay>(m_options.settings.windowSize, window, m_pictures, m_fonts);
    if (m_display->hasWindow()) {
        m_alertBox = std::make_unique<WindowAlertBox>(
            m_options.settings.windowSize, [this](platform::Stage* box) { m_display->showAlertBox(box); });
        m_shell = std::make_unique<WindowShell>(m_application, m_dialog, *m_alertBox);
        m_runtime.setShell(m_shell.get());
    }
    if (headless()) {
        endHeadlessRunInTime();
    }
    platform::TextField::setMeasurer(std::make_shared<platform::TtfTextMeasurer>(m_fonts));
    m_loadingAtlas =
        readPackagedFile(m_runtime.applicationFolder() / LoadingScreenView::ATLAS_PATH,
                         "the loading screen is drawn without its pictures");
    m_connections += m_display->backKey().add([this] { pressBackKey(); });
    m_connections += m_application.addPoll([this] { m_http.poll(); });
    m_connections += m_application.addPoll([this] {
        if (!m_display->handleEvents()) {
            m_runtime.exit(0);
        }
    });
    m_connections += m_application.enterFrame().add([this](double) { frame(); });
    startLauncher();
}

DesktopEdition::~DesktopEdition() {
    m_runtime.setShell(nullptr);
    m_display->showAlertBox(nullptr);
    m_display->showLoadingScreen(nullptr);
    m_display->showAuditMask(nullptr);
    m_display->showEngine(nullptr);
    m_loadingScreen.reset();
    m_auditMask.reset();
    m_launcher.reset();
    m_connections.disconnectAll();
    m_betweenFrames.reset();
    m_loaders.reset();
    platform::TextField::setMeasurer(nullptr);
    // The class lookup would otherwise keep classes made for this edition's loop and runtime.
    LoaderHelper::getInstance().setLibraries(nullptr);
}

void DesktopEdition::endHeadlessRunInTime() {
    const double seconds =
        m_options.settings.headlessSeconds.value_or(DesktopSettings::DEFAULT_HEADLESS_SECONDS);
    const std::string why = m_options.settings.headlessSeconds ? "as asked"
                            : hasDisplay()                     ? "the window cannot be opened"
                                           : "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
    platform::logInfo("vexar: " + why + ": running headless for " + platform::num::toString(seconds) +
                      " s, drawing off screen");
    m_application.setTimeout(seconds * 1000, [this] { m_runtime.exit(0); });
}

void DesktopEdition::defineLinkedClasses() {
    defineClass(*m_libraries, LOADER_LIBRARY, vxrGame::TEXTURE_LOADER_CLASS);
    defineClass(*m_libraries, LOADER_LIBRARY, vxrGame::ATLAS_LOADER_CLASS);
    for (const char* font : {"font_mnjlx", "font_wryh"}) {
        defineClass(*m_libraries, FONT_LIBRARY, font);
    }
    vxrClient::define(*m_libraries, ClientEnvironment{
                                        .application = m_application,
                                        .runtime = m_runtime,
                                        .loaders = *m_loaders,
                                        .sounds = m_sounds,
                                        .textures = m_pictures,
                                        .wallClock = m_wallClock,
                                        .contentFolder = m_runtime.applicationFolder(),
                                        .windowSize = m_options.settings.windowSize,
                                        .settings = {},
                                        .beforeStartUp = m_options.beforeStartUp,
                                    });
}

void DesktopEdition::startLauncher() {
    GlobalFunction::setRuntimeVersion(m_runtime.runtimeVersion());
    LauncherSettings settings;
    settings.contentServer = m_options.settings.contentUrl;
    settings.platformKey = m_options.settings.platformKey;
    settings.noticeServer = settings.contentServer + "/android/" + settings.platformKey + "/notices";
    m_loaders = std::make_unique<platform::LoaderQueue>(&m_http, vxrGame::resourceFiles(m_runtime, settings));
    if (m_display->hasWindow()) {
        m_soundOutput.setDevice(
            platform::MixerSoundOutput::open(soundBytes(m_http, vxrGame::resourceFiles(m_runtime, settings))));
    }
    m_connections += m_application.addPoll([this] { m_loaders->poll(); });
    m_betweenFrames = std::make_unique<platform::BetweenFrames>(m_application.clock(), m_http, *m_loaders);
    m_application.setWaiter([this](std::int64_t ms) { m_betweenFrames->wait(ms); });
    defineLinkedClasses();
    m_launcher =
        std::make_unique<vxrGame>(LauncherEnvironment{m_application,
                                                      m_runtime,
                                                      m_http,
                                                      *m_loaders,
                                                      m_natives,
                                                      m_stores,
                                                      m_wallClock,
                                                      m_libraries,
                                                      [this](double volume) { m_sounds.setVolume(volume); },
                                                      {},
                                                      settings, nullptr});
}

std::int32_t DesktopEdition::run() {
    m_application.run();
    saveScreenshot("last");
    return m_runtime.exitCode();
}

void DesktopEdition::frame() {
    followLauncher();
    const std::uint64_t picturesBefore = m_display->pictureCount();
    m_display->draw();
    takeLoadingScreenshots();
    if (m_display->pictureCount() == picturesBefore) {
        trimHeapWhenStill();
    }
}

// What closed windows and dropped pictures freed stays with the allocator in pages of the heap
// below its top, which it does not hand back by itself: now and then, on a frame that drew
// nothing and after something was drawn since the last time, they go back to the system, once
// the heap holds a megabyte more of free space than at its lowest since the last hand-back. The
// idle city redraws its clock every second and frees next to nothing: a hand-back each time
// would go over the same free pages again for nothing.
// Escape over the window's own alert box answers it as Escape answers the system's dialog;
// otherwise it is the back key of the device.
void DesktopEdition::pressBackKey() {
    if (m_alertBox && m_alertBox->showing()) {
        m_alertBox->answerWithLastButton();
        return;
    }
    m_runtime.pressBackKey();
}

void DesktopEdition::trimHeapWhenStill() {
    if (++m_framesSinceTrim < FRAMES_BETWEEN_TRIMS || m_display->pictureCount() == m_picturesAtTrim) {
        return;
    }
    m_framesSinceTrim = 0;
    m_picturesAtTrim = m_display->pictureCount();
    const std::size_t freeBytes = mallinfo2().fordblks;
    m_heapFreeLow = std::min(m_heapFreeLow, freeBytes);
    if (freeBytes < m_heapFreeLow + FREED_BYTES_WORTH_A_TRIM) {
        return;
    }
    malloc_trim(0);
    m_heapFreeLow = mallinfo2().fordblks;
}

void DesktopEdition::followLauncher() {
    const auto& model = m_launcher->spLoading;
    if (!model) {
        m_loadingScreen.reset();
    } else if (!m_loadingScreen || m_loadingScreen->model() != model) {
        m_loadingScreen = std::make_unique<LoadingScreenView>(model, m_loadingAtlas, m_pictures);
    }
    m_display->showLoadingScreen(m_loadingScreen ? &m_loadingScreen->root() : nullptr);
    showAuditMask();
    if (const auto* client = std::any_cast<std::shared_ptr<vxrClient>>(&m_launcher->client())) {
        m_display->showEngine(&(*client)->engine());
    }
}

// The mask, once up, stays for the rest of the run.
void DesktopEdition::showAuditMask() {
    const auto& mask = m_launcher->mask();
    if (!mask || m_auditMask) {
        return;
    }
    m_auditMask = std::make_unique<AuditMaskView>(
        *mask,
        readPackagedFile(m_runtime.applicationFolder() / mask->picture, "the store-review mask is drawn without its picture"),
        m_pictures);
    m_display->showAuditMask(&m_auditMask->root());
}

void DesktopEdition::takeLoadingScreenshots() {
    if (!m_loadingScreen) {
        return;
    }
    const std::int32_t state = m_loadingScreen->model()->stateFrame();
    if (state > m_lastScreenshotState) {
        m_lastScreenshotState = state;
        saveScreenshot("loading-" + std::to_string(state));
    }
}

void DesktopEdition::saveScreenshot(const std::string& name) {
    const auto& folder = m_options.settings.screenshotFolder;
    if (folder.empty()) {
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const auto file = folder / (name + ".png");
    if (m_display->saveScreenshot(file)) {
        platform::logInfo("vexar: screenshot " + file.string());
    }
}

} // namespace vexar
