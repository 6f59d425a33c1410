/*
 * Stores single texts in the cookie store, each wrapped in an object under "data". Reading accepts
 * only that shape: a missing record, another type or a "data" that is no string gives nothing.
 */
#include "launcher/LauncherCookie.h"

#include "tqfw/util/Cookie.h"

#include <nlohmann/json.hpp>

namespace vexar {

std::optional<std::string> LauncherCookie::readText(const std::string& key) {
    const auto record = Cookie(STORE_NAME, 0).get(key);
    if (!record || !record->is_object()) {
        return std::nullopt;
    }
    const auto data = record->find("data");
    if (data == record->end() || !data->is_string()) {
        return std::nullopt;
    }
    return data->get<std::string>();
}

void LauncherCookie::writeText(const std::string& key, const std::string& text) {
    Cookie(STORE_NAME, 0).put(key, nlohmann::json{{"data", text}});
}

} // namespace vexar
