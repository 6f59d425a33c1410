// The content server's version file, read: one line of fields separated by ",": the server's
// resource version and, when there are more, the minimum application version, a field nobody
// reads, the maintenance flag and the outside-shop flag. Versions are ten-digit texts compared
// as texts, never as numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexar {

class VersionFile {
public:
    // Nothing when the text, blanks at either end aside, does not begin with "20".
    static std::optional<VersionFile> parse(std::string_view text);
    // Whether version a comes after version b.
    static bool isLater(std::string_view a, std::string_view b);
    // The line of a one-line server file (this one, the store page's address) without the
    // blanks at either end; such files usually end with a line break.
    static std::string_view lineOf(std::string_view text);

    std::string serverVersion;
    // Present when the file has more than the one field; only then do the flags count.
    std::optional<std::string> minimumVersion;
    bool maintenance = false;
    bool outsideShop = false;
};

} // namespace vexar
