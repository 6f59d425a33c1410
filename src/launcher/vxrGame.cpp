/*
 * Drives the start as a chain of callbacks: a step begins a load or a check and returns, and its
 * completion begins the next. The loading screen's arrival makes the kit, which starts the update;
 * the finished update leads to the loader configuration, the code library group, the libraries and
 * at last the client. From loadGame on, the steps use _update without a test, so they may run only
 * after startUpdate. The ILauncher methods that need _update or spLoading test for it, because
 * they can be called at other stages.
 */
#include "launcher/vxrGame.h"

#include "global/GlobalConfig.h"
#include "global/GlobalFunction.h"
#include "launcher/AccountStore.h"
#include "launcher/AutoUpdate.h"
#include "launcher/CodeLibraryLoader.h"
#include "launcher/LauncherCookie.h"
#include "launcher/LoaderConfig.h"
#include "launcher/LoadingScreen.h"
#include "launcher/ResourceFolder.h"
#include "launcher/RivmoExtension.h"
#include "launcher/RivmoIOSExtension.h"
#include "launcher/TolqueExtension.h"
#include "launcher/kits/LJExtension.h"
#include "launcher/kits/OGExtension.h"
#include "platform/app/AppRuntime.h"
#include "platform/console/Trace.h"
#include "platform/loader/LoaderQueue.h"
#include "platform/log/Log.h"
#include "platform/log/UncaughtError.h"
#include "tqfw/util/ClassDefinition.h"
#include "tqfw/util/Cookie.h"
#include "tqfw/util/LinkedClassLibraries.h"
#include "tqfw/util/LoaderHelper.h"

#include <algorithm>
#include <cctype>
#include <pugixml.hpp>

namespace vexar {
namespace {

// The three states are frame numbers that setLoadingState hands unchanged to the loading screen;
// BG_NORMAL is a frame of its background, set separately.
constexpr std::int32_t STATE_DOWNLOADING = 2;
constexpr std::int32_t STATE_LOADING_GAME = 3;
constexpr std::int32_t STATE_STARTING_LIBRARIES = 4;
constexpr std::int32_t BG_NORMAL = 3;
constexpr const char* CACHE_SCHEME = "cache";

bool isLauncherLanguage(const std::string& language) {
    return language == "en" || language == "es" || language == "de";
}

// The lambda takes an unsigned char because std::toupper is undefined for the negative values a
// plain char can hold.
std::string upperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

} // namespace

// m_texts and m_accounts read m_environment, not the parameter, which has been moved from by then.
// This relies on m_environment being declared before both in the class.
vxrGame::vxrGame(LauncherEnvironment environment)
    : m_environment(std::move(environment)), m_texts(m_environment.runtime.language()),
      m_accounts(std::make_unique<AccountStore>(m_environment.stores, m_environment.runtime.cacheFolder())) {
    if (!m_environment.libraries) {
        m_environment.libraries = std::make_shared<LinkedClassLibraries>();
    }
    GlobalFunction::setRuntimeVersion(m_environment.runtime.runtimeVersion());
    Cookie::setup(m_environment.stores, m_environment.wallClock);
    LoaderHelper::getInstance().setLibraries(m_environment.libraries);
    // Connected before the network check, so the back key is already handled while the alert about
    // the missing network is open.
    listenToApplication();
    // The call returns the handler that was installed before; the destructor puts it back.
    m_uncaughtErrorsBefore =
        platform::setUncaughtErrorHandler([this](const std::string& message) { onUncaughtError(message); });
    if (!m_environment.runtime.networkConnected()) {
        showAlert(m_texts.ERROR, m_texts.NO_NETWORK, {m_texts.OK},
                  [this](std::int32_t) { m_environment.runtime.exit(0); });
        // Nothing has been loaded at this point and nothing will be: closing the alert ends the
        // process.
        return;
    }
    chooseLanguage();
    loadLoadingScreen();
}

// The installed error handler captures this launcher, so the earlier one must be restored before
// the object goes. g_Loader is cleared only if it still points here, which leaves another
// launcher's registration in place.
vxrGame::~vxrGame() {
    platform::setUncaughtErrorHandler(std::move(m_uncaughtErrorsBefore));
    if (m_fetching) {
        m_fetching->dispose();
    }
    if (GlobalConfig::g_Loader == this) {
        GlobalConfig::g_Loader = nullptr;
    }
}

// With a userFolder of "/data/u" and the application id "a.b" the result is "/data/u/a.b"; an
// empty userFolder falls back to the runtime's storage folder. On iOS neither setting is used.
std::filesystem::path vxrGame::storageFolderFor(const platform::AppRuntime& runtime,
                                                const LauncherSettings& settings) {
    if (GlobalFunction::osType() == "ios") {
        return runtime.cacheFolder();
    }
    const auto& userFolder = settings.userFolder.empty() ? runtime.storageFolder() : settings.userFolder;
    return userFolder / settings.applicationId;
}

platform::LocalFiles vxrGame::resourceFiles(const platform::AppRuntime& runtime,
                                            const LauncherSettings& settings) {
    platform::LocalFiles files(runtime.applicationFolder());
    files.addRoot(ResourceFolder::URL_SCHEME, storageFolderFor(runtime, settings));
    files.addRoot(CACHE_SCHEME, runtime.cacheFolder());
    return files;
}

void vxrGame::listenToApplication() {
    auto& runtime = m_environment.runtime;
    m_applicationConnections += runtime.activated().add([this] { onActivation(true); });
    m_applicationConnections += runtime.deactivated().add([this] { onActivation(false); });
    m_applicationConnections +=
        runtime.backKey().add([this](platform::BackKeyEvent& event) { onBackKey(event); });
}

void vxrGame::onActivation(bool active) {
    // With the sound switched off the volume stays 0, as the client set it.
    if (GlobalConfig::g_bSound && m_environment.setSoundVolume) {
        // The host may leave setSoundVolume empty, hence the test above.
        m_environment.setSoundVolume(active ? 1 : 0);
    }
}

void vxrGame::onBackKey(platform::BackKeyEvent& event) {
    // Prevented on both paths, so the platform's own handling of the key does not run beside the
    // kit's exit flow or the question below.
    event.preventDefault();
    if (quitThroughKit(GlobalConfig::g_Platform)) {
        return;
    }
    showAlert(m_texts.TITLE, m_texts.CONFIRM_QUIT, {m_texts.OK, m_texts.CANCEL}, [this](std::int32_t button) {
        // The number follows the order of the labels: 0 is OK and 1 is Cancel. Any number but 0
        // leaves the game running.
        if (button == 0) {
            m_environment.runtime.exit(0);
        }
    });
}

// The kits of these editions run their own exit flow; the launcher opens its own wrapper of the
// kit the first time the key is pressed.
bool vxrGame::quitThroughKit(const std::string& platformKey) {
    if (platformKey == "lj") {
        if (!m_ljKit) {
            m_ljKit = std::make_unique<LJExtension>(m_environment.natives);
        }
        m_ljKit->quit();
        return true;
    }
    if (platformKey == "qihu" || platformKey == "uc" || platformKey == "youku") {
        if (!m_partnerKit) {
            m_partnerKit = std::make_unique<OGExtension>(m_environment.natives);
        }
        m_partnerKit->quit();
        return true;
    }
    return false;
}

// The arguments "a" and "b" give the line "invoke a b"; no arguments give just "invoke". The first
// call may also create the extension that traces it.
void vxrGame::onInvoke(const std::vector<std::string>& arguments) {
    std::string line = "invoke";
    for (const auto& argument : arguments) {
        line += " " + argument;
    }
    getTolqueExt().trace(line);
}

void vxrGame::onUncaughtError(const std::string& message) {
    // Any version text containing "and" in any mix of cases counts as Android.
    if (upperCase(m_environment.runtime.runtimeVersion()).find("AND") != std::string::npos) {
        m_environment.runtime.showToast(message, 1);
    } else {
        platform::trace(message);
    }
}

// The stored choice beats the device's language. Device "fr" with nothing stored gives "en";
// device "fr" with "de" stored gives "de"; device "es" with "fr" stored logs the warning and stays
// "es". The alerts are not affected, since m_texts was filled from the device's language earlier.
void vxrGame::chooseLanguage() {
    const std::string device = m_environment.runtime.language();
    _language = isLauncherLanguage(device) ? device : "en";
    // The settings window stores "en", "de" or "es"; there is no loading screen text for
    // anything else.
    const auto stored = LauncherCookie::readText("lang");
    if (stored && isLauncherLanguage(*stored)) {
        _language = *stored;
    } else if (stored) {
        platform::logWarning("launcher: the stored language \"" + *stored +
                             "\" is not one of en, es, de; ignored");
    }
}

// A copy in the cache folder is preferred to the packaged one. It is addressed as
// "cache:/res/ui_en/Loading.swf", through the root that resourceFiles adds; a missing copy simply
// leaves the packaged path.
void vxrGame::loadLoadingScreen() {
    const bool cached = std::filesystem::is_regular_file(m_environment.runtime.cacheFolder() / LOADING_ASSET);
    const std::string url = cached ? std::string(CACHE_SCHEME) + ":/" + LOADING_ASSET : LOADING_ASSET;
    fetchOnce(
        "loading", url, [this](const std::vector<std::uint8_t>& bytes) { showLoadingScreen(bytes); },
        [](const platform::LoadFailure& failure) {
            platform::logError("launcher: the loading screen cannot be loaded: " + failure.message);
        });
}

// Only one fetch may run at a time: m_fetching holds a single loader, and completion drops
// everything in m_loadConnections. The start-up keeps to this because the configuration is fetched
// only after the loading screen has arrived.
void vxrGame::fetchOnce(const std::string& name, const std::string& url,
                        std::function<void(const std::vector<std::uint8_t>&)> onLoaded,
                        std::function<void(const platform::LoadFailure&)> onFail) {
    m_fetching = m_environment.loaders.createLoader(platform::LoaderKind::Binary, name, url, 1);
    m_loadConnections += m_fetching->onComplete().add([this, onLoaded] {
        // Both shared members are emptied before onLoaded runs, because onLoaded may fill them
        // again: readLoaderConfig adds the code group's handlers to m_loadConnections, and
        // clearing the bag afterwards would cut them off. The local pointer keeps the loader alive
        // meanwhile.
        m_loadConnections.disconnectAll();
        const auto loaded = std::exchange(m_fetching, nullptr);
        onLoaded(loaded->bytes());
        // Disposed only now, since onLoaded reads the loader's bytes.
        loaded->dispose();
    });
    m_loadConnections += m_fetching->onFail().add(std::move(onFail));
    m_fetching->load();
}

void vxrGame::showLoadingScreen(const std::vector<std::uint8_t>& asset) {
    spLoading = std::make_shared<LoadingScreen>(asset, _language, m_texts.TITLE);
    spLoading->setBgFrame(2);
    spLoading->setBgFrame(1);
    const auto screen = m_environment.runtime.screenSize();
    spLoading->place(screen.width, screen.height,
                     m_environment.runtime.os().find("iPad") != std::string::npos);
    spLoading->setShown(true);
    // Called for its effect: the first call starts the update. spLoading is already set, so the
    // update's progress has a screen to show on.
    getPlatformExt();
}

// _pfExt is set before init and startUpdate run, so a call made from within them finds the kit and
// does not start a second update.
RivmoExtension& vxrGame::getPlatformExt() {
    if (!_pfExt) {
        const auto& settings = m_environment.settings;
        _pfExt = std::make_unique<RivmoExtension>(m_environment.natives);
        _pfExt->setLanguage(_language);
        _pfExt->init(settings.kitAppId, settings.kitAppName, false, false, true, 0, 0);
        startUpdate();
    }
    return *_pfExt;
}

RivmoIOSExtension* vxrGame::getPlatformIOSExt() {
    if (!m_iosKit) {
        m_iosKit = std::make_unique<RivmoIOSExtension>(m_environment.natives);
    }
    return m_iosKit.get();
}

TolqueExtension& vxrGame::getTolqueExt() {
    if (!_tqExt) {
        _tqExt = std::make_unique<TolqueExtension>(m_environment.natives);
    }
    return *_tqExt;
}

void vxrGame::startUpdate() {
    _update = std::make_unique<AutoUpdate>(*this);
    m_updateConnections += _update->finishSig().addOnce([this] { loadGame(); });
    m_updateConnections += _update->progressSig().add([this](double progress) { setLoadProgress(progress); });
    m_updateConnections += _update->startUpdateSig().add([this] {
        setLoadingState(STATE_DOWNLOADING);
        if (spLoading) {
            spLoading->setBgFrame(BG_NORMAL);
        }
    });
    // Comes last, so that a signal raised during the call itself already finds its handler.
    _update->checkVersion();
}

// Runs when the update signals its end. For a review build the background frame is left as it is.
void vxrGame::loadGame() {
    setLoadingState(STATE_LOADING_GAME);
    if (!_update->bForAudit() && spLoading) {
        spLoading->setBgFrame(BG_NORMAL);
    }
    // From here on the progress shown comes from the code library group, so the update's signals
    // must no longer reach the loading screen.
    m_updateConnections.disconnectAll();
    const std::string url = _update->getFileUrl(LoaderConfig::pathFor(_update->pf()));
    fetchOnce(
        "config", url, [this](const std::vector<std::uint8_t>& bytes) { readLoaderConfig(bytes); },
        [](const platform::LoadFailure&) { platform::trace("onLoadFail"); });
}

void vxrGame::readLoaderConfig(const std::vector<std::uint8_t>& packed) {
    // getXMLFromByteArray takes a pointer to a buffer it may change, while packed is const, hence
    // the copy.
    std::vector<std::uint8_t> bytes = packed;
    _loaderConfig = GlobalFunction::getXMLFromByteArray(&bytes);
    if (!_loaderConfig) {
        platform::logError("launcher: the loader configuration cannot be read");
        platform::trace("onLoadFail");
        return;
    }
    const bool clientAdopted = m_environment.adoptedClient.has_value();
    // Has to precede addConfigGroups, which builds the loaders from the same document. The
    // returned list is kept for loadCodeLibraries.
    _arrInitSWF = LoaderConfig::rewrite(*_loaderConfig, *this, clientAdopted);
    // Texture and atlas loaders are left out because their classes come with the code libraries;
    // rebuildLoaderGroups builds the groups again once those are in.
    addConfigGroups({platform::LoaderKind::Xml, platform::LoaderKind::Binary, platform::LoaderKind::Image});
    // startClient takes the adopted client instead of looking for its class, so the loader named
    // "client" is released before its group loads.
    if (clientAdopted) {
        if (const auto client = m_environment.loaders.loader("client")) {
            client->dispose();
        }
    }
    const auto codeGroup = m_environment.loaders.group(LoaderConfig::CODE_LIBRARY_GROUP);
    if (!codeGroup) {
        platform::logError("launcher: the loader configuration has no group compgroup");
        return;
    }
    m_loadConnections += codeGroup->onProgress().add([this](double progress) { setLoadProgress(progress); });
    m_loadConnections += codeGroup->onComplete().add([this] {
        m_loadConnections.disconnectAll();
        loadCodeLibraries();
    });
    m_loadConnections +=
        codeGroup->onFail().add([](const platform::LoadFailure&) { platform::trace("onLoadFail"); });
    codeGroup->load();
}

void vxrGame::loadCodeLibraries() {
    setLoadingState(STATE_STARTING_LIBRARIES);
    // Kept as a member after loading, because startClient and rebuildLoaderGroups look classes up
    // through it.
    m_codeLoader = std::make_unique<CodeLibraryLoader>(m_environment.application, m_environment.loaders,
                                                       *m_environment.libraries, *_update);
    m_codeLoader->load(
        _arrInitSWF, [this](double progress) { setLoadProgress(progress); }, [this] { startClient(); },
        [this](const CodeLibrary& library) { libraryDamaged(library); });
}

// The start's check found the file whole, so it was damaged since; the next start fetches it
// again, and the player is told rather than left on the loading screen.
void vxrGame::libraryDamaged(const CodeLibrary& library) {
    // Marked before the alert opens, because closing the alert ends the process.
    _update->markDamaged(library.path);
    showAlert(m_texts.ERROR, m_texts.FILES_DAMAGED, {m_texts.OK},
              [this](std::int32_t) { m_environment.runtime.exit(0); });
}

// The order matters: the global configuration, g_Loader and the rebuilt groups are in place before
// newInstance, so the client can use them from its constructor on. An adopted client gets the same
// preparation and only skips the class lookup.
void vxrGame::startClient() {
    fillGlobalConfig();
    GlobalConfig::g_Loader = this;
    rebuildLoaderGroups();
    if (m_environment.adoptedClient.has_value()) {
        _client = m_environment.adoptedClient;
        return;
    }
    const auto definition = m_codeLoader->findClass(CLIENT_CLASS);
    if (!definition) {
        platform::logError("launcher: no code library defines the class vxrClient; the client cannot start");
        return;
    }
    _client = definition->newInstance();
}

void vxrGame::fillGlobalConfig() {
    const auto& settings = m_environment.settings;
    GlobalConfig::CLIENTVERCODE = settings.versionNumber;
    GlobalConfig::PACKAGE_NAME = settings.applicationId;
    GlobalConfig::CLIENTVERSION = _update->version();
    GlobalConfig::g_bTaobao = _update->bTaobao();
    // The language chosen by chooseLanguage, which can differ from the device's.
    GlobalConfig::g_language = _language;
    GlobalConfig::g_Platform = _update->pf();
    GlobalConfig::g_bForAudit = _update->bForAudit();
}

// The groups are built again now that the code libraries may have brought the texture kinds;
// the code libraries themselves are not fetched again.
void vxrGame::rebuildLoaderGroups() {
    releaseConfigGroups();
    platform::LoaderKinds kinds = {platform::LoaderKind::Xml, platform::LoaderKind::Binary,
                                   platform::LoaderKind::Image};
    if (m_codeLoader->findClass(TEXTURE_LOADER_CLASS)) {
        kinds.insert(platform::LoaderKind::Texture);
    }
    if (m_codeLoader->findClass(ATLAS_LOADER_CLASS)) {
        kinds.insert(platform::LoaderKind::Atlas);
    }
    addConfigGroups(kinds);
    // addConfigGroups dereferences the document, so it cannot be called again after this.
    _loaderConfig.reset();
    if (const auto codeGroup = m_environment.loaders.group(LoaderConfig::CODE_LIBRARY_GROUP)) {
        codeGroup->dispose();
    }
}

// Disposes only the groups recorded by addConfigGroups; whatever else hangs under the loader root
// is left alone.
void vxrGame::releaseConfigGroups() {
    for (const auto& group : m_configGroups) {
        group->dispose();
    }
    m_configGroups.clear();
}

// Finds the new groups by position: with 2 children before and 5 after, those at 2, 3 and 4 are
// recorded. This needs addConfiguration to append at the end. The record is replaced, not
// extended, so earlier groups must be released first or they can no longer be disposed through it.
void vxrGame::addConfigGroups(const platform::LoaderKinds& kinds) {
    auto& root = m_environment.loaders.root();
    const std::size_t before = root.children().size();
    m_environment.loaders.addConfiguration(*_loaderConfig, kinds);
    m_configGroups.assign(root.children().begin() + static_cast<std::ptrdiff_t>(before),
                          root.children().end());
}

std::string vxrGame::getUrl(const std::string& path) const {
    return _update ? _update->getFileUrl(path) : path;
}

// Until the update exists every path counts as size 1, just as getUrl returns the path unchanged.
std::int32_t vxrGame::getSize(const std::string& path) const {
    return _update ? _update->getFileSize(path) : 1;
}

bool vxrGame::writeFile(std::span<const std::uint8_t> bytes, const std::string& path) {
    if (!_update) {
        platform::logWarning("launcher: no storage folder before the update starts; " + path +
                             " not written");
        return false;
    }
    return _update->writeFile(bytes, path);
}

void vxrGame::deleteFile(const std::string& path) {
    if (_update) {
        _update->deleteFile(path);
    }
}

std::optional<AccountInfo> vxrGame::getInfo() {
    return m_accounts->getInfo();
}

void vxrGame::saveInfo(const std::optional<AccountInfo>& info) {
    m_accounts->saveInfo(info);
}

// Does nothing while there is no loading screen, so callers need not know whether it has arrived
// or been removed.
void vxrGame::setLoadingState(std::int32_t state) {
    if (spLoading) {
        spLoading->setStateFrame(state);
    }
}

void vxrGame::setLoadProgress(double progress) {
    if (spLoading) {
        spLoading->setProgress(progress);
    }
}

void vxrGame::removeLoading() {
    if (spLoading) {
        // Hidden explicitly because spLoading is shared: resetting it here does not destroy a
        // screen that someone else still holds.
        spLoading->setShown(false);
        spLoading.reset();
    }
    const std::int32_t width = m_environment.runtime.screenSize().width;
    // A width of 2048 passes, since 2048 % 1024 is 0, while 1136 does not. The test for a positive
    // width is needed because 0 % 1024 is 0 too.
    if (GlobalConfig::g_bForAudit && width > 0 && width % 1024 == 0) {
        _spMask = AuditMask{.scale = width / AuditMask::DESIGN_WIDTH};
    }
}

void vxrGame::quit(const std::string& message) {
    showAlert(m_texts.TITLE, message, {m_texts.OK}, [this](std::int32_t) { m_environment.runtime.exit(0); });
}

void vxrGame::showAlert(const std::string& title, const std::string& text, std::vector<std::string> buttons,
                        std::function<void(std::int32_t)> onClose) {
    // The callbacks capture this launcher and run after the call has returned, so they go through
    // m_lifetime.
    m_environment.runtime.showAlert({title, text, std::move(buttons)}, m_lifetime.guard(std::move(onClose)));
}

} // namespace vexar
