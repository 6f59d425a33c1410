// UTF-8 and UTF-16 conversions for the text functions and number parsing of the platform.
// Malformed UTF-8 never fails: each maximal ill-formed subsequence reads as one U+FFFD, as web
// browsers decode it. A lone surrogate of UTF-16 is written to UTF-8 as U+FFFD, so every string
// these functions produce is valid UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::text {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Reads the code point at position and moves position past it; position must be below size.
char32_t decodeUtf8(std::string_view utf8, std::size_t& position);

// Appends a code point; surrogates and values above U+10FFFF are written as U+FFFD.
void appendUtf8(std::string& out, char32_t codePoint);

bool isAscii(std::string_view text);

std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);

} // namespace platform::text
