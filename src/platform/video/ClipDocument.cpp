/*
 * Turns raw JSON bytes into the clip symbol and design size, or into nothing and a warning,
 * without letting a parse error escape as an exception.
 */
#include "platform/video/ClipDocument.h"

#include "platform/log/Log.h"

#include <nlohmann/json.hpp>

namespace platform {

std::optional<ClipDocument> ClipDocument::read(std::span<const std::uint8_t> bytes) {
    // With exceptions off, broken JSON gives a discarded value, which is no object and so fails
    // the check below.
    const auto document = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    const bool complete = document.is_object() && document.contains("clip") && document["clip"].is_string() &&
                          document.contains("width") && document["width"].is_number() &&
                          document.contains("height") && document["height"].is_number();
    if (!complete || !(document["width"].get<double>() > 0) || !(document["height"].get<double>() > 0)) {
        logWarning("ClipDocument: not a clip document: it needs \"clip\", and a positive \"width\" and \"height\"");
        return std::nullopt;
    }
    return ClipDocument{document["clip"].get<std::string>(), document["width"].get<double>(),
                        document["height"].get<double>()};
}

} // namespace platform
