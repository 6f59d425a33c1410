// The original runtime's string functions over our UTF-8 strings: lengths, positions and slices
// count UTF-16 code units, so an emoji outside the Basic Multilingual Plane counts two, as the
// game's code expects. Positions are Numbers as in the original: NaN reads as 0, fractions are
// cut toward zero, infinities clamp. A slice that cuts a surrogate pair in half gives U+FFFD for
// the lone half. Used wherever game code measures, cuts or orders text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::text {

// The default end and length of the slicing functions, as in the original.
inline constexpr double kMaxIndex = 0x7fffffff;

std::int32_t utf16Length(std::string_view text);

// The code unit at index as a string, or "" when index is outside the text.
std::string charAt(std::string_view text, double index = 0);

// The code unit at index (a surrogate half for characters outside the BMP), or NaN outside.
double charCodeAt(std::string_view text, double index = 0);

// length units from start; a negative start counts from the end, a negative length gives "".
std::string substr(std::string_view text, double start = 0, double length = kMaxIndex);

// Units between the two positions, each clamped to the text; swapped when start > end.
std::string substring(std::string_view text, double start = 0, double end = kMaxIndex);

// Units from start up to end; negative positions count from the end; "" when start >= end.
std::string slice(std::string_view text, double start = 0, double end = kMaxIndex);

// The first position at or after from where search occurs, or -1. An empty search is found at
// from, clamped to the text.
std::int32_t indexOf(std::string_view text, std::string_view search, double from = 0);

// Orders texts by UTF-16 code units, as the original's string comparison does (a character
// above U+FFFF sorts before U+E000..U+FFFF, unlike in byte order). Negative, 0 or positive.
int compare(std::string_view a, std::string_view b);

// The fields between the separators, as the original's split with a one-character separator: a
// text without it is one field, an empty text one empty field, neighbouring separators an empty
// field between them.
std::vector<std::string> split(std::string_view text, char separator);

// A comparator for ordered containers keyed by text.
struct Utf16Less {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return compare(a, b) < 0; }
};

} // namespace platform::text
