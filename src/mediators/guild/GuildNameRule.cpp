/*
 * Decides whether a guild name is acceptable by decoding it one code point at a time and stopping
 * at the first one refused.
 */
#include "mediators/guild/GuildNameRule.h"

#include "platform/text/Unicode.h"

#include <algorithm>
#include <array>

namespace vexar {
namespace {

constexpr std::array<char32_t, 22> WESTERN_EXTRAS = {
    U'Ä', U'Ö', U'Ü', U'ä', U'ö', U'ü', U'Á', U'á', U'É', U'é', U'Í',
    U'í', U'Ó', U'ó', U'Ú', U'ú', U'Ñ', U'ñ', U'¡', U'!', U'¿', U'?'};

bool asciiAlnum(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}

// The two sets exclude each other's extras: "_" passes only in Chinese, "é" only elsewhere.
bool allowedChar(char32_t c, bool chinese) {
    if (asciiAlnum(c) || c == U'(' || c == U')') {
        return true;
    }
    if (chinese) {
        return c == U'_' || (c >= 0x4E00 && c <= 0x9FA5);
    }
    return std::ranges::find(WESTERN_EXTRAS, c) != WESTERN_EXTRAS.end();
}

} // namespace

bool GuildNameRule::allowed(std::string_view name, std::string_view language) {
    if (name.empty()) {
        return false;
    }
    // Any other language code, an empty one too, gets the western set.
    const bool chinese = language == "cn_s" || language == "cn_t";
    std::size_t position = 0;
    while (position < name.size()) {
        // decodeUtf8() moves position past the character it read, which is what ends the loop.
        if (!allowedChar(platform::text::decodeUtf8(name, position), chinese)) {
            return false;
        }
    }
    return true;
}

} // namespace vexar
