#include "launcher/ResourcePath.h"

#include <algorithm>
#include <cctype>
#include <vector>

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
    const std::string slashed = withSlashes(path);
    if (slashed.empty() || slashed.front() == '/' || slashed.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    const auto firstSeparator = slashed.find('/');
    if (slashed.substr(0, firstSeparator).find(':') != std::string::npos) {
        return std::nullopt;
    }
    const std::string_view view = slashed;
    std::vector<std::string_view> segments;
    for (std::size_t start = 0; start <= view.size();) {
        const auto end = std::min(view.find('/', start), view.size());
        const std::string_view segment = view.substr(start, end - start);
        if (segment == "..") {
            return std::nullopt;
        }
        if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = end + 1;
    }
    if (segments.empty()) {
        return std::nullopt;
    }
    std::string joined;
    for (const auto segment : segments) {
        joined += (joined.empty() ? "" : "/") + std::string(segment);
    }
    return joined;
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
