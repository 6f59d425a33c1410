#include "launcher/ResourcePath.h"

#include "platform/loader/LocalFiles.h"

#include <algorithm>
#include <cctype>

namespace vexar {
namespace {

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// At `at` stand one or more digits, then any one character, then "xatf"; the digits may give
// their last ones up to the "any character", as a regular expression would.
bool texturePatternAt(std::string_view text, std::size_t at) {
    std::size_t digits = 0;
    while (at + digits < text.size() && isDigit(text[at + digits])) {
        ++digits;
    }
    for (std::size_t used = 1; used <= digits; ++used) {
        const std::size_t suffix = at + used + 1;
        if (text.substr(std::min(suffix, text.size())).starts_with("xatf")) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string ResourcePath::withSlashes(std::string_view path) {
    std::string out(path);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

std::optional<std::string> ResourcePath::normalise(std::string_view path) {
    // The loaders cut a query or fragment off a location, so such a path would name another file.
    if (path.find_first_of("?#") != std::string_view::npos) {
        return std::nullopt;
    }
    // The loader queue's rule for locations inside a folder, so that what the update writes
    // the loaders can read.
    const auto relative = platform::LocalFiles().resolve(path);
    if (!relative) {
        return std::nullopt;
    }
    return relative->generic_string();
}

bool ResourcePath::isMechTexture(std::string_view path) {
    constexpr std::string_view prefix = "vexar";
    for (auto at = path.find(prefix); at != std::string_view::npos; at = path.find(prefix, at + 1)) {
        if (texturePatternAt(path, at + prefix.size())) {
            return true;
        }
    }
    return false;
}

} // namespace vexar
