/*
 * Widths and line heights are constants scaled by the font size, so measuring needs no font data
 * and gives the same layout for every font name.
 */
#include "platform/display/FixedTextMeasurer.h"

namespace platform {

bool FixedTextMeasurer::isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

double FixedTextMeasurer::advance(char32_t character, const std::string&, double size) const {
    // Tab is 0x09, so it has to be tested before the control range below, which would give it no
    // width.
    if (character == U'\t') {
        return kTabAdvance * size;
    }
    if (character < 0x20 || character == 0x7F) {
        return 0.0;
    }
    return (isWide(character) ? kWideAdvance : kNarrowAdvance) * size;
}

double FixedTextMeasurer::lineHeight(const std::string&, double size) const { return kLineHeight * size; }

} // namespace platform
