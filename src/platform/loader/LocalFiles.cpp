/*
 * Turns a location into a path below the base folder or below the folder registered for its
 * scheme. resolve() cuts off query and fragment, picks the folder, splits the rest into checked
 * segments and appends them one by one. It works on the text alone and does not look whether the
 * file exists.
 */
#include "platform/loader/LocalFiles.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace platform {

namespace {

// The character is taken as unsigned because std::tolower is undefined for negative values, which
// bytes above 127 can be in a plain char.
std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The prefix itself must be given in lower case, as only the text is lowered.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && lowered(text.substr(0, prefix.size())) == prefix;
}

// The scheme of "name:rest" when the text before the first ":" is a valid scheme name.
std::optional<std::string_view> schemeOf(std::string_view location) {
    // "storage:/a.png" gives "storage". "res/a:b.png" gives nothing, since "res/a" holds a slash,
    // and stays a plain relative location. "C:/a.png" counts as scheme "C".
    const auto colon = location.find(':');
    if (colon == std::string_view::npos || colon == 0) {
        return std::nullopt;
    }
    const std::string_view name = location.substr(0, colon);
    if (!std::isalpha(static_cast<unsigned char>(name.front()))) {
        return std::nullopt;
    }
    const bool valid = std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '+' || c == '-' || c == '.';
    });
    return valid ? std::optional(name) : std::nullopt;
}

// The path's segments with "." and empty ones dropped; nothing when a segment is "..",
// holds a NUL, or no segment is left.
std::optional<std::vector<std::string_view>> segmentsOf(std::string_view path) {
    std::vector<std::string_view> segments;
    std::size_t start = 0;
    // The bound includes size() so that an empty path or a trailing slash gets one last, empty
    // segment, which is dropped. For "res/a.png" (9 characters) segments start at 0 and 4, then
    // start becomes 10 and the loop ends.
    while (start <= path.size()) {
        const auto end = std::min(path.find_first_of("/\\", start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        // Only a segment that is exactly ".." is refused; a name such as "a..b" passes.
        if (segment == ".." || segment.find('\0') != std::string_view::npos) {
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
    return segments;
}

} // namespace

LocalFiles::LocalFiles(std::filesystem::path baseFolder) : m_base(std::move(baseFolder)) {}

void LocalFiles::addRoot(std::string_view scheme, std::filesystem::path folder) {
    m_roots[lowered(scheme)] = std::move(folder);
}

bool LocalFiles::isHttp(std::string_view location) {
    return startsWithNoCase(location, "http://") || startsWithNoCase(location, "https://");
}

std::optional<std::filesystem::path> LocalFiles::resolve(std::string_view location) const {
    // Cut first, so that slashes or ".." inside a query are not taken for path segments.
    location = location.substr(0, location.find_first_of("?#"));
    const std::filesystem::path* folder = &m_base;
    std::string_view path = location;
    if (const auto scheme = schemeOf(location)) {
        const auto root = m_roots.find(lowered(*scheme));
        if (root == m_roots.end()) {
            return std::nullopt;
        }
        folder = &root->second;
        // "storage:/res/a.png" and "storage:///res/a.png" both name res/a.png in the folder.
        path = location.substr(scheme->size() + 1);
        // When nothing but slashes follows the scheme, the search finds no position and the size
        // is used instead; the path becomes empty and segmentsOf() refuses it.
        path.remove_prefix(std::min(path.find_first_not_of("/\\"), path.size()));
    } else if (!path.empty() && (path.front() == '/' || path.front() == '\\')) {
        return std::nullopt;
    }
    const auto segments = segmentsOf(path);
    if (!segments) {
        return std::nullopt;
    }
    // With the default empty base folder the result is a relative path, which the system resolves
    // against the working directory.
    std::filesystem::path resolved = *folder;
    for (const auto segment : *segments) {
        resolved /= std::filesystem::path(std::string(segment));
    }
    return resolved;
}

} // namespace platform
