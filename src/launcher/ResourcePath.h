// Rules for the resource paths that the resource lists and the content server name: their
// separators, the check that keeps them inside the storage folder, and which of them are the
// mechs' texture atlases (loaded on demand, never downloaded by the update). Used by the
// resource update and the storage folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexar {

class ResourcePath final {
public:
    ResourcePath() = delete;

    // Every "\" read as "/", as the lists write paths either way.
    static std::string withSlashes(std::string_view path);

    // The path below a folder, with "/" separators and without "." or empty segments; nothing
    // when it is empty, absolute (a leading separator, or a drive or scheme before the first
    // separator), has a ".." segment, holds a NUL byte or a query or fragment mark ("?", "#").
    static std::optional<std::string> normalise(std::string_view path);

    // A path containing "vexar", one or more digits, any one character and "xatf".
    static bool isMechTexture(std::string_view path);
};

} // namespace vexar
