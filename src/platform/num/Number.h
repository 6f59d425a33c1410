// The original runtime's number semantics, used wherever the game converts or prints numbers.
// int is std::int32_t, uint std::uint32_t and Number double; a double never becomes an integer
// by a plain cast (which is undefined for NaN and out-of-range values) but through these.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::num {

// int(x): NaN and infinities give 0; otherwise truncated toward zero and wrapped to 32 bits,
// so 2147483648 gives -2147483648 and -1 stays -1.
std::int32_t toInt32(double value);

// uint(x): like toInt32 but wrapped into [0, 4294967295], so -1 gives 4294967295.
std::uint32_t toUint32(double value);

// Number(text): the whole text, blanks around it allowed, must be a number: decimal with sign,
// fraction and exponent, "Infinity" with sign, or hexadecimal "0x1F" without sign. Empty or blank
// text gives 0; anything else, such as trailing garbage, gives NaN.
double toNumber(std::string_view text);

// parseInt(text, radix): leading blanks and a sign are skipped, then as many digits of the radix
// as there are; NaN when there is none. Radix 0 means 10, or 16 after a "0x" prefix (allowed also
// with radix 16); a leading 0 does not mean octal. A radix outside 2..36 gives NaN.
double parseInt(std::string_view text, std::int32_t radix = 0);

// parseFloat(text): leading blanks are skipped, then the longest decimal number (or "Infinity")
// at the start is read and the rest ignored; NaN when there is none. No hexadecimal.
double parseFloat(std::string_view text);

// String(x): the shortest text that reads back as the same double: "0.1", "100", "1e+21",
// "1.5e-7", "NaN", "Infinity", "-Infinity"; -0 prints "0".
std::string toString(double value);

} // namespace platform::num
