// The launcher's services to the client, reached as GlobalConfig::g_Loader: where each resource
// lies after the update and how large it is, files in the storage folder, the stored account
// object, the native extensions, the loading screen and quitting. vxrGame implements it; it
// lives from just before the client is created until the process ends.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform {
class HttpClient;
class NativeExtensions;
} // namespace platform

namespace vexar {

class InAppPurchaseExtension;
class NuvelIOSExtension;
class RivmoExtension;
class RivmoIOSExtension;
class TolqueExtension;

// The account object that the store-review login keeps between runs. It holds credentials, so
// the launcher keeps it only in the protected store.
struct AccountInfo {
    std::string uname;
    // The account's password credential, as the login stores it.
    std::string pwd;
    // Only some callers give the login token.
    std::optional<std::string> token;

    bool operator==(const AccountInfo&) const = default;
};

// The object behind updateExt on the editions that have one; this launcher has none.
class ILoginGameRecorder {
public:
    virtual ~ILoginGameRecorder() = default;
    virtual void setLoginGame(const std::string& userId, const std::string& first,
                              const std::string& second) = 0;
};

class ILauncher {
public:
    virtual ~ILauncher() = default;

    // The location to load a resource path from: a packaged file, the downloaded copy in the
    // storage folder, or the content server, with "?ver=" and the listed digest. A path that is
    // not listed (an already resolved location among them) comes back unchanged.
    virtual std::string getUrl(const std::string& path) const = 0;
    // The listed byte count, 1 for a path that is not listed; an estimate for progress.
    virtual std::int32_t getSize(const std::string& path) const = 0;

    // Writes below the storage folder (folders made as needed); false, logged, on failure and
    // for a path that is absolute or climbs out of the folder.
    virtual bool writeFile(std::span<const std::uint8_t> bytes, const std::string& path) = 0;
    // Deletes a file below the storage folder when it exists; such paths are ignored too.
    virtual void deleteFile(const std::string& path) = 0;

    // The stored account object, or nothing.
    virtual std::optional<AccountInfo> getInfo() = 0;
    // Replaces the stored account object; nothing given stores nothing.
    virtual void saveInfo(const std::optional<AccountInfo>& info) = 0;

    // The publisher kit, made on the loading screen; always the same object.
    virtual RivmoExtension& getPlatformExt() = 0;
    // The publisher kit of the iOS editions, made on first use and always the same object; none
    // for a launcher without it.
    virtual RivmoIOSExtension* getPlatformIOSExt() { return nullptr; }
    // The device's in-app store of the Chinese iOS editions, and the operator's login kit of the
    // "ios_t" edition; none for a launcher without them.
    virtual InAppPurchaseExtension* getInAppPurchaseExt() { return nullptr; }
    virtual NuvelIOSExtension* getNuvelIOSExt() { return nullptr; }
    // The maker's own extension, made on first use.
    virtual TolqueExtension& getTolqueExt() = 0;
    // The device's native extensions, where the store and channel kits of the Chinese editions
    // are opened; none for a launcher without them.
    virtual platform::NativeExtensions* nativeExtensions() { return nullptr; }
    // The HTTP client the host polls every frame, for the platform kits' web requests; none for
    // a launcher without one.
    virtual platform::HttpClient* httpClient() { return nullptr; }

    // The loading screen's state text (1 starting, 2 downloading, 3 loading the game, 4 starting
    // the code libraries) and its progress bar (0 to 1); only until removeLoading.
    virtual void setLoadingState(std::int32_t state) = 0;
    virtual void setLoadProgress(double progress) = 0;
    // Takes the loading screen away, and puts up the store-review mask where it applies.
    virtual void removeLoading() = 0;

    // An alert with the message whose OK ends the application.
    virtual void quit(const std::string& message) = 0;
    // Hands quitting to the platform kit's own exit flow on the editions whose kit has one;
    // false, with nothing done, on the others.
    virtual bool quitThroughKit() { return false; }

    // Always empty in this launcher.
    virtual ILoginGameRecorder* updateExt() const = 0;
    // The advertising identifier: this launcher has none to give and answers the all-zero one.
    virtual std::string getIDFA() const = 0;
    // Called when the store-review login finishes on the iOS editions; this launcher shows no
    // advertising, so there is nothing to hide.
    virtual void hideAD() = 0;
};

} // namespace vexar
