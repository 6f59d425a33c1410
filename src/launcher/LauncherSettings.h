// The settings of an edition that the launcher starts with: where the content server is, the
// platform key and the packaged resource version, the application descriptor's id and version
// number, the publisher kit's identifiers and the user's data folder. The defaults are this
// edition's; the sandbox and tests give their own.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vexar {

struct LauncherSettings {
    // The key of the game's own edition, which no store or publisher kit serves: the player logs
    // in with the game's own account.
    static constexpr const char* OWN_PLATFORM_KEY = "tolque";

    // Whether a key can name an edition: lower-case letters, digits and "_", nothing else, since
    // it becomes part of the content server's paths and of the loader configuration's name.
    static bool isPlatformKey(std::string_view key);

    // Scheme and host of the content server; "/android/", the platform key and "/" follow.
    std::string contentServer = "http://127.0.0.1:8080";
    // Scheme, host and folder of the notice server; empty: no notices.
    std::string noticeServer;
    // The edition's platform key (a store or publisher).
    std::string platformKey = "and_eur";
    // The resource version the packaged files are at; it also names the local resource list.
    std::string resourceVersion = "2016061301";
    // The application descriptor's id and version number.
    std::string applicationId = "me.brennix.halden";
    std::string versionNumber = "1.0.0";
    // The publisher kit's application id (eight digits) and application-name argument (six
    // digits, naming the channel).
    std::string kitAppId = "10086001";
    std::string kitAppName = "100001";
    // The user's data folder, below which the storage folder is named by the application id;
    // empty: the runtime's storage folder (the desktop convention, $XDG_DATA_HOME/vexar).
    std::filesystem::path userFolder;
};

} // namespace vexar
