/*
 * Measures, cuts, searches and orders UTF-8 text by UTF-16 code units. A position goes through
 * toInteger and is then clamped or range-checked while still a double, so NaN, infinities and huge
 * values never reach a cast to an integer. ASCII text has one unit per byte, so cuts and searches
 * work straight on its bytes; other text is converted to UTF-16 first. compare and split need no
 * converted copy: one decodes both texts in step, the other looks for a single byte.
 */
#include "platform/text/Text.h"

#include "platform/text/Unicode.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::text {
namespace {

// A position as the original reads it: NaN is 0, a fraction is cut toward zero.
double toInteger(double value) { return std::isnan(value) ? 0.0 : std::trunc(value); }

// value, already an integer or infinite, limited to [0, length].
std::size_t clampToLength(double value, std::size_t length) {
    // Negatives and minus infinity stop here, plus infinity and anything at or past length at the
    // next test, so the cast below only sees values it can represent.
    if (value <= 0) {
        return 0;
    }
    if (value >= static_cast<double>(length)) {
        return length;
    }
    return static_cast<std::size_t>(value);
}

// A negative position counts back from the end, as slice and substr read it.
std::size_t fromEnd(double position, std::size_t length) {
    // With length 6, position -2 becomes 4, while -9 becomes -3 and is clamped to 0.
    if (position < 0) {
        return clampToLength(static_cast<double>(length) + position, length);
    }
    return clampToLength(position, length);
}

// The units [from, from + count) of the text; ASCII text is cut as bytes.
std::string units(std::string_view text, std::size_t from, std::size_t count) {
    if (count == 0) {
        return {};
    }
    if (isAscii(text)) {
        return std::string(text.substr(from, count));
    }
    return toUtf8(std::u16string_view(toUtf16(text)).substr(from, count));
}

// Counts units without building a UTF-16 copy. Malformed bytes count just as toUtf16 would convert
// them, since both step with decodeUtf8.
std::size_t lengthOf(std::string_view text) {
    if (isAscii(text)) {
        return text.size();
    }
    std::size_t length = 0;
    std::size_t position = 0;
    while (position < text.size()) {
        length += decodeUtf8(text, position) >= 0x10000 ? 2 : 1;
    }
    return length;
}

// The first UTF-16 unit of a code point: the high surrogate for one above the BMP.
char32_t firstUnit(char32_t codePoint) {
    // U+1F600 gives 0xD800 + (0xF600 >> 10) = 0xD83D.
    return codePoint < 0x10000 ? codePoint : 0xD800 + ((codePoint - 0x10000) >> 10);
}

} // namespace

std::int32_t utf16Length(std::string_view text) { return static_cast<std::int32_t>(lengthOf(text)); }

std::string charAt(std::string_view text, double index) {
    const double position = toInteger(index);
    const std::size_t length = lengthOf(text);
    // An index of -0.5 was cut to -0.0, which is not below 0, so it reads the first unit.
    if (position < 0 || position >= static_cast<double>(length)) {
        return {};
    }
    return units(text, static_cast<std::size_t>(position), 1);
}

double charCodeAt(std::string_view text, double index) {
    const double position = toInteger(index);
    if (position < 0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (isAscii(text)) {
        return position < static_cast<double>(text.size())
                   ? static_cast<unsigned char>(text[static_cast<std::size_t>(position)])
                   : std::numeric_limits<double>::quiet_NaN();
    }
    const std::u16string utf16 = toUtf16(text);
    if (position >= static_cast<double>(utf16.size())) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return utf16[static_cast<std::size_t>(position)];
}

std::string substr(std::string_view text, double start, double length) {
    const std::size_t size = lengthOf(text);
    const std::size_t from = fromEnd(toInteger(start), size);
    const double wanted = toInteger(length);
    // The length is limited to what remains after from: for "abcdef", start -3 and length 9 give
    // from 3 and 3 units, "def".
    return units(text, from, clampToLength(wanted, size - from));
}

std::string substring(std::string_view text, double start, double end) {
    const std::size_t size = lengthOf(text);
    const std::size_t a = clampToLength(toInteger(start), size);
    const std::size_t b = clampToLength(toInteger(end), size);
    return units(text, std::min(a, b), std::max(a, b) - std::min(a, b));
}

std::string slice(std::string_view text, double start, double end) {
    const std::size_t size = lengthOf(text);
    const std::size_t from = fromEnd(toInteger(start), size);
    const std::size_t to = fromEnd(toInteger(end), size);
    // For "abcdef", -3 and -1 become 3 and 5, giving "de"; positions that cross give a count of 0
    // instead of wrapping around below zero.
    return units(text, from, to > from ? to - from : 0);
}

std::int32_t indexOf(std::string_view text, std::string_view search, double from) {
    if (isAscii(text) && isAscii(search)) {
        const std::size_t start = clampToLength(toInteger(from), text.size());
        const std::size_t found = text.find(search, start);
        return found == std::string_view::npos ? -1 : static_cast<std::int32_t>(found);
    }
    const std::u16string haystack = toUtf16(text);
    const std::size_t start = clampToLength(toInteger(from), haystack.size());
    // The search runs on units, so the result is a UTF-16 position and not a byte offset into
    // text.
    const std::size_t found = std::u16string_view(haystack).find(toUtf16(search), start);
    return found == std::u16string_view::npos ? -1 : static_cast<std::int32_t>(found);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    // When a separator ends the text, start equals its size, find fails and the last field is
    // empty: "a," gives "a" and "". An ASCII separator cannot match inside a multi-byte character,
    // whose bytes are all 0x80 or above.
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator, start)) {
        fields.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    fields.emplace_back(text.substr(start));
    return fields;
}

int compare(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t x = decodeUtf8(a, i);
        const char32_t y = decodeUtf8(b, j);
        // Both positions have already moved past the equal code points, so the loop simply goes
        // on.
        if (x == y) {
            continue;
        }
        // Pairs with the same high surrogate order by their low one, that is by code point.
        const char32_t unitX = firstUnit(x);
        const char32_t unitY = firstUnit(y);
        if (unitX != unitY) {
            return unitX < unitY ? -1 : 1;
        }
        return x < y ? -1 : 1;
    }
    // One text ran out with all before it equal: the longer one sorts after its own prefix.
    if (i < a.size()) {
        return 1;
    }
    return j < b.size() ? -1 : 0;
}

} // namespace platform::text
