// The launcher: the object the program starts first, which owns the process from start to
// exit. It checks the network, chooses the launcher language, shows the loading screen, starts
// the publisher kit and the resource update (AutoUpdate), then reads the loader configuration,
// loads the code libraries and creates the client by its class name ("vxrClient"), with
// GlobalConfig filled. It stays for the whole run as the client's ILauncher (g_Loader).
//
// Its handlers of the application's activation (muting while in the background, when the
// sound is on) and of the back key (the quit question, or the kit's own exit flow on the
// editions whose kit has one) stay active until the end, and so does its handler of errors that
// escaped a handler of the frame loop (onUncaughtError, installed as the platform's uncaught-error
// handler while the launcher lives); the host hands invocations to onInvoke. Every step after
// construction runs from the frame loop.
#pragma once

#include "global/ILauncher.h"
#include "launcher/AuditMask.h"
#include "launcher/CodeLibrary.h"
#include "launcher/LauncherEnvironment.h"
#include "launcher/Lifetime.h"
#include "launcher/lang/Languages.h"
#include "platform/loader/LoaderKind.h"
#include "platform/log/UncaughtError.h"
#include "platform/signal/Connection.h"

#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pugi {
class xml_document;
}

namespace platform {
class BackKeyEvent;
class FileLoader;
class Loader;
class LocalFiles;
struct LoadFailure;
} // namespace platform

namespace vexar {

class AccountStore;
class AutoUpdate;
class CodeLibraryLoader;
class LJExtension;
class LoadingScreen;
class OGExtension;

class vxrGame final : public ILauncher {
public:
    static constexpr const char* LOADING_ASSET = "res/ui_en/Loading.swf";
    static constexpr const char* CLIENT_CLASS = "vxrClient";
    // The classes the code libraries bring for the texture kinds of the loader queue; a kind
    // whose class no library brings stays unknown to the queue.
    static constexpr const char* TEXTURE_LOADER_CLASS = "TextureLoader";
    static constexpr const char* ATLAS_LOADER_CLASS = "TextureAtlasLoader";

    // Runs the start-up: handlers, network check, language, then the loading screen is loaded.
    explicit vxrGame(LauncherEnvironment environment);
    ~vxrGame() override;
    vxrGame(const vxrGame&) = delete;
    vxrGame& operator=(const vxrGame&) = delete;

    // The storage folder: the user's data folder's subfolder named by the application id, or
    // on iOS the cache folder. GlobalFunction must know the runtime's version already.
    static std::filesystem::path storageFolderFor(const platform::AppRuntime& runtime,
                                                  const LauncherSettings& settings);
    // Where the loader queue reads local locations: the packaged files, "storage:/" in the
    // storage folder and "cache:/" in the cache folder.
    static platform::LocalFiles resourceFiles(const platform::AppRuntime& runtime,
                                              const LauncherSettings& settings);

    std::string getUrl(const std::string& path) const override;
    std::int32_t getSize(const std::string& path) const override;
    bool writeFile(std::span<const std::uint8_t> bytes, const std::string& path) override;
    void deleteFile(const std::string& path) override;
    std::optional<AccountInfo> getInfo() override;
    void saveInfo(const std::optional<AccountInfo>& info) override;
    // The first call makes the kit, gives it the language, initialises it and starts the update.
    RivmoExtension& getPlatformExt() override;
    RivmoIOSExtension* getPlatformIOSExt() override;
    TolqueExtension& getTolqueExt() override;
    platform::NativeExtensions* nativeExtensions() override { return &m_environment.natives; }
    platform::HttpClient* httpClient() override { return &m_environment.http; }
    void setLoadingState(std::int32_t state) override;
    void setLoadProgress(double progress) override;
    void removeLoading() override;
    void quit(const std::string& message) override;
    ILoginGameRecorder* updateExt() const override { return nullptr; }
    std::string getIDFA() const override { return _IDFA; }
    void hideAD() override {}

    // Each invocation of the application is traced with its arguments.
    void onInvoke(const std::vector<std::string>& arguments);
    // An error no other code caught: a long toast on Android, the trace log elsewhere; the
    // application goes on.
    void onUncaughtError(const std::string& message);

    const LauncherEnvironment& environment() const { return m_environment; }
    // The texts of the launcher's alerts, in the device's language.
    const Languages& texts() const { return m_texts; }
    // "en", "es" or "de".
    const std::string& language() const { return _language; }
    // Null until the kit has started the update.
    AutoUpdate* update() const { return _update.get(); }
    // The store-review mask, put up by removeLoading where it applies.
    const std::optional<AuditMask>& mask() const { return _spMask; }
    // The client object once created (by convention a std::shared_ptr), empty until then.
    const std::any& client() const { return _client; }

    // The loading screen: null until its asset has loaded, and again once removed.
    std::shared_ptr<LoadingScreen> spLoading;

private:
    void listenToApplication();
    void onActivation(bool active);
    void onBackKey(platform::BackKeyEvent& event);
    // False on the editions whose kit has no exit flow of its own.
    bool quitThroughKit(const std::string& platformKey);
    void chooseLanguage();
    void loadLoadingScreen();
    void showLoadingScreen(const std::vector<std::uint8_t>& asset);
    // Fetches one file as bytes through the loader queue, apart from every group, and releases
    // the loader once it has been handed over.
    void fetchOnce(const std::string& name, const std::string& url,
                   std::function<void(const std::vector<std::uint8_t>&)> onLoaded,
                   std::function<void(const platform::LoadFailure&)> onFail);
    void startUpdate();

    void loadGame();
    void readLoaderConfig(const std::vector<std::uint8_t>& packed);
    void loadCodeLibraries();
    void libraryDamaged(const CodeLibrary& library);
    void startClient();
    void fillGlobalConfig();
    void rebuildLoaderGroups();
    void releaseConfigGroups();
    void addConfigGroups(const platform::LoaderKinds& kinds);

    void showAlert(const std::string& title, const std::string& text, std::vector<std::string> buttons,
                   std::function<void(std::int32_t)> onClose);

    LauncherEnvironment m_environment;
    Languages m_texts;
    std::string _language;
    std::unique_ptr<AutoUpdate> _update;
    std::unique_ptr<RivmoExtension> _pfExt;
    std::unique_ptr<RivmoIOSExtension> m_iosKit;
    std::unique_ptr<TolqueExtension> _tqExt;
    std::unique_ptr<OGExtension> m_partnerKit;
    std::unique_ptr<LJExtension> m_ljKit;
    std::unique_ptr<pugi::xml_document> _loaderConfig;
    std::vector<CodeLibrary> _arrInitSWF;
    std::any _client;
    std::optional<AuditMask> _spMask;
    std::string _IDFA = "00000000-0000-0000-0000-000000000000";

    std::unique_ptr<AccountStore> m_accounts;
    std::unique_ptr<CodeLibraryLoader> m_codeLoader;
    std::shared_ptr<platform::FileLoader> m_fetching;
    std::vector<std::shared_ptr<platform::Loader>> m_configGroups;
    platform::ConnectionBag m_applicationConnections;
    platform::ConnectionBag m_updateConnections;
    platform::ConnectionBag m_loadConnections;
    platform::UncaughtErrorHandler m_uncaughtErrorsBefore;
    Lifetime m_lifetime;
};

} // namespace vexar
