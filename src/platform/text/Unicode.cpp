/*
 * Converts between UTF-8 and UTF-16 one code point at a time. toUtf16 feeds each result of
 * decodeUtf8 to appendUtf16; toUtf8 joins surrogate pairs and hands each code point to appendUtf8.
 * Bad input is replaced at two points, in decodeUtf8 for malformed bytes and in appendUtf8 for
 * values that UTF-8 cannot hold, so callers have no error to handle.
 */
#include "platform/text/Unicode.h"

#include <algorithm>

namespace platform::text {
namespace {

constexpr char16_t kHighSurrogateFirst = 0xD800;
constexpr char16_t kLowSurrogateFirst = 0xDC00;
constexpr char16_t kSurrogateLast = 0xDFFF;

bool isHighSurrogate(char16_t unit) { return unit >= kHighSurrogateFirst && unit < kLowSurrogateFirst; }
bool isLowSurrogate(char16_t unit) { return unit >= kLowSurrogateFirst && unit <= kSurrogateLast; }

// Expects a code point up to U+10FFFF, as decodeUtf8 returns. Above the BMP the offset's upper ten
// bits go to the high surrogate and the lower ten to the low one: U+1F600 has offset 0xF600 and
// becomes 0xD83D 0xDE00.
void appendUtf16(std::u16string& out, char32_t codePoint) {
    if (codePoint < 0x10000) {
        out.push_back(static_cast<char16_t>(codePoint));
        return;
    }
    const char32_t offset = codePoint - 0x10000;
    out.push_back(static_cast<char16_t>(kHighSurrogateFirst + (offset >> 10)));
    out.push_back(static_cast<char16_t>(kLowSurrogateFirst + (offset & 0x3FF)));
}

} // namespace

// The lead byte is consumed even when it is malformed, so a loop that calls this until the end
// always advances.
char32_t decodeUtf8(std::string_view utf8, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(utf8[position++]);
    if (lead < 0x80) {
        return lead;
    }
    int needed = 0;
    char32_t codePoint = 0;
    // The range allowed for the next byte. Some leads narrow it for the second byte only; the loop
    // widens it again after that.
    unsigned char lower = 0x80;
    unsigned char upper = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        needed = 1;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        needed = 2;
        codePoint = lead & 0x0F;
        lower = lead == 0xE0 ? 0xA0 : lower; // overlong forms
        upper = lead == 0xED ? 0x9F : upper; // encoded surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        needed = 3;
        codePoint = lead & 0x07;
        lower = lead == 0xF0 ? 0x90 : lower; // overlong forms
        upper = lead == 0xF4 ? 0x8F : upper; // beyond U+10FFFF
    } else {
        // Stray continuation bytes, 0xC0 and 0xC1 (which could only start overlong forms) and
        // leads above 0xF4 end here, one replacement for each byte.
        return kReplacementCharacter;
    }
    for (int i = 0; i < needed; ++i) {
        // The text ends inside a character; the bytes read so far become a single replacement.
        if (position >= utf8.size()) {
            return kReplacementCharacter;
        }
        const auto next = static_cast<unsigned char>(utf8[position]);
        if (next < lower || next > upper) {
            // The offending byte is not consumed: it may begin the next character.
            return kReplacementCharacter;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        codePoint = (codePoint << 6) | (next & 0x3F);
        lower = 0x80;
        upper = 0xBF;
        ++position;
    }
    return codePoint;
}

void appendUtf8(std::string& out, char32_t codePoint) {
    if ((codePoint >= kHighSurrogateFirst && codePoint <= kSurrogateLast) || codePoint > 0x10FFFF) {
        codePoint = kReplacementCharacter;
    }
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::u16string toUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: a byte yields at most one unit, and four bytes that form one character
    // yield two.
    out.reserve(utf8.size());
    std::size_t position = 0;
    while (position < utf8.size()) {
        appendUtf16(out, decodeUtf8(utf8, position));
    }
    return out;
}

std::string toUtf8(std::u16string_view utf16) {
    std::string out;
    // Only a starting size, since one unit can take up to three bytes.
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        if (isHighSurrogate(unit) && i + 1 < utf16.size() && isLowSurrogate(utf16[i + 1])) {
            const char32_t high = unit - kHighSurrogateFirst;
            const char32_t low = utf16[i + 1] - kLowSurrogateFirst;
            appendUtf8(out, 0x10000 + ((high << 10) | low));
            // The low surrogate was used with the high one; without this step it would be written
            // again as U+FFFD.
            ++i;
        } else {
            // A lone surrogate has no UTF-8 form; appendUtf8 writes U+FFFD for it.
            appendUtf8(out, unit);
        }
    }
    return out;
}

} // namespace platform::text
