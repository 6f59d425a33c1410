// Where the loader queue reads locations that are not HTTP URLs. A plain relative location
// ("res/ui/a.png?ver=3") lies below the base folder (the application's own files); one with a
// registered scheme ("storage:/res/ui/a.png") lies below that scheme's folder. A location that
// is absolute, climbs out with "..", or names an unknown scheme is refused, so nothing from a
// configuration or a server can reach files outside those folders.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class LocalFiles {
public:
    explicit LocalFiles(std::filesystem::path baseFolder = {});

    // Schemes are matched without regard to case; a later call for a scheme replaces it.
    void addRoot(std::string_view scheme, std::filesystem::path folder);

    // The file the location names, after dropping its query and fragment; nothing when the
    // location is refused.
    std::optional<std::filesystem::path> resolve(std::string_view location) const;

    // True for "http://" and "https://" locations, which the queue fetches over HTTP.
    static bool isHttp(std::string_view location);

private:
    std::filesystem::path m_base;
    std::map<std::string, std::filesystem::path, std::less<>> m_roots;
};

} // namespace platform
