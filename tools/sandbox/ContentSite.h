// The files the sandbox's content server serves, made once at start from content/ and what the
// build packed from it, in the forms the launcher reads:
//
// - "version.txt": content/sandbox/version.txt with "$RESOURCE_VERSION" filled in;
// - the edition's loader configuration ("config/LoaderConfig_KEY.bin", or the shared Android
//   one, as the launcher names it): the one sample configuration
//   content/config/LoaderConfig_and_eur.xml, packed, with every location made a plain resource
//   path ("generated:/layouts/x" becomes "layouts/x");
// - every file the loader configuration names, and every file content/sandbox/resources.txt
//   lists (files the client asks the launcher for by path), each at its resource path; the
//   server list (the loader "serverconfig") with every zone's login servers replaced by the
//   sandbox's own login server; the server list and the dated tables with their dates moved to
//   the start day (DatedTables), when one is given;
// - "filelist.bin": the resource list of all of these but the version file, packed.
//
// Locations name content/ ("layouts/commonlayout.json") or, with "generated:/", the packed
// content; one that is absolute or climbs out with ".." is refused, with the reason.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexar::sandbox {

class ContentSite {
public:
    static constexpr const char* VERSION_FILE = "version.txt";
    static constexpr const char* RESOURCE_LIST = "filelist.bin";
    static constexpr const char* SERVER_LIST_LOADER = "serverconfig";

    struct Sources {
        std::filesystem::path contentFolder;
        std::filesystem::path generatedFolder;
        std::string resourceVersion;
        std::string loginHost;
        std::uint16_t loginPort = 0;
        // The edition's key, [a-z0-9_]+ (LauncherSettings::isPlatformKey).
        std::string platformKey;
        // The UTC day the sandbox starts on; none: the dated tables as they were packed.
        std::optional<std::chrono::sys_days> startDay;
    };

    // Nothing, with the reason, when the platform key is refused, a file is missing or
    // unreadable, a location is refused, or two locations give one resource path different files.
    static std::optional<ContentSite> build(const Sources& sources, std::string& error);

    // Where the launcher of the edition looks: "android/", the platform key and "/".
    const std::string& basePath() const { return m_basePath; }
    // The resource path of the edition's loader configuration.
    const std::string& loaderConfigPath() const { return m_loaderConfigPath; }
    // The bytes served at a path below basePath(), or null.
    const std::vector<std::uint8_t>* file(std::string_view path) const;
    const std::map<std::string, std::vector<std::uint8_t>, std::less<>>& files() const { return m_files; }

    // One line of the resource list: path, lower-case hexadecimal MD5 digest, byte count.
    static std::string listLine(const std::string& path, const std::vector<std::uint8_t>& bytes);

private:
    std::string m_basePath;
    std::string m_loaderConfigPath;
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> m_files;
};

} // namespace vexar::sandbox
