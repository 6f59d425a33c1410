// The launcher's entries in the local store "VexarMobile" (no time-out): texts kept as the
// "data" of their record, such as the chosen language "lang" and the resource version reached
// "version". Used by the launcher and the resource update.
#pragma once

#include <optional>
#include <string>

namespace vexar {

class LauncherCookie final {
public:
    LauncherCookie() = delete;

    static constexpr const char* STORE_NAME = "VexarMobile";

    // The entry's data when the entry exists and its data is a text.
    static std::optional<std::string> readText(const std::string& key);
    static void writeText(const std::string& key, const std::string& text);
};

} // namespace vexar
