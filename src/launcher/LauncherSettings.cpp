#include "launcher/LauncherSettings.h"

#include <algorithm>

namespace vexar {

bool LauncherSettings::isPlatformKey(std::string_view key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

} // namespace vexar
