/*
 * Converts text to doubles, doubles to 32-bit integers and doubles to text. Text is first trimmed
 * of blanks, then goes either to the radix digit path or to scanDecimal(), which settles how much
 * of it is a number before std::from_chars computes the value. Text that holds no number gives
 * NaN. Printing goes the other way: std::to_chars finds the shortest digits, and formatShortest()
 * places the point, zeros or exponent around them. The functions share no mutable state.
 */
#include "platform/num/Number.h"

#include "platform/text/Unicode.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace platform::num {
namespace {

constexpr double kTwoTo32 = 4294967296.0;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr std::string_view kInfinityWord = "Infinity";

// The blanks and line ends that number parsing skips, as the original's string grammar has them.
bool isBlank(char32_t c) {
    switch (c) {
    case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20: case 0xA0: case 0x1680:
    case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000: case 0xFEFF:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

std::string_view trimLeading(std::string_view text) {
    std::size_t position = 0;
    while (position < text.size()) {
        // The decoder advances next past the character, and position follows only once that
        // character proves blank.
        std::size_t next = position;
        if (!isBlank(text::decodeUtf8(text, next))) {
            break;
        }
        position = next;
    }
    return text.substr(position);
}

// UTF-8 is decoded from the front, so the end is found by walking the whole text and noting the
// position after the last character that is not blank: "12 3 " gives 4. Blanks inside the text
// stay.
std::string_view trim(std::string_view text) {
    text = trimLeading(text);
    std::size_t end = 0;
    std::size_t position = 0;
    while (position < text.size()) {
        if (!isBlank(text::decodeUtf8(text, position))) {
            end = position;
        }
    }
    return text.substr(0, end);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t countDigits(std::string_view text, std::size_t from) {
    std::size_t count = 0;
    while (from + count < text.size() && isDigit(text[from + count])) {
        ++count;
    }
    return count;
}

// The value of a digit in radices up to 36, or 36 when c is no digit at all.
int digitValue(char c) {
    if (isDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'Z') {
        return c - 'A' + 10;
    }
    // Not below any allowed radix, which is what makes countRadixDigits() stop at such a
    // character.
    return 36;
}

// The longest decimal literal at the start of a text: an optional sign, then "Infinity" or
// digits with an optional fraction and exponent. length is 0 when there is none.
struct DecimalLiteral {
    // Counts the sign too, so that callers can compare it with the size of the text they passed
    // in.
    std::size_t length = 0;
    bool negative = false;
    bool infinity = false;
    std::string_view body; // the literal without its sign
};

// Takes as much as forms a number and leaves the rest: "-1.5e+x" gives length 4 and body "1.5",
// because the exponent has no digits.
DecimalLiteral scanDecimal(std::string_view text) {
    DecimalLiteral literal;
    std::size_t position = 0;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        literal.negative = text[0] == '-';
        position = 1;
    }
    const std::size_t bodyStart = position;
    if (text.substr(position).starts_with(kInfinityWord)) {
        literal.infinity = true;
        literal.length = position + kInfinityWord.size();
        return literal;
    }
    const std::size_t integerDigits = countDigits(text, position);
    position += integerDigits;
    std::size_t fractionDigits = 0;
    if (position < text.size() && text[position] == '.') {
        fractionDigits = countDigits(text, position + 1);
        // A point needs digits on at least one side: "5." and ".5" are taken whole, while "."
        // alone is no literal.
        if (integerDigits > 0 || fractionDigits > 0) {
            position += 1 + fractionDigits;
        }
    }
    if (integerDigits == 0 && fractionDigits == 0) {
        return literal;
    }
    if (position < text.size() && (text[position] == 'e' || text[position] == 'E')) {
        // Scanned ahead on a position of its own, so that "2e+" falls back to "2" with nothing to
        // undo.
        std::size_t exponent = position + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
            ++exponent;
        }
        const std::size_t exponentDigits = countDigits(text, exponent);
        if (exponentDigits > 0) {
            position = exponent + exponentDigits;
        }
    }
    literal.length = position;
    literal.body = text.substr(bodyStart, position - bodyStart);
    return literal;
}

// Whether a decimal literal too large or too small for a double lies above 1; the two cases are
// hundreds of decimal places apart, so counting places is enough to tell them.
bool exceedsOne(std::string_view body) {
    // Ends as the power of ten just above the mantissa: 3 for "123", -2 for "0.001". Leading zeros
    // before the point do not count, those after it count down.
    long long places = 0;
    bool seenNonZero = false;
    bool inFraction = false;
    std::size_t position = 0;
    for (; position < body.size() && body[position] != 'e' && body[position] != 'E'; ++position) {
        const char c = body[position];
        if (c == '.') {
            inFraction = true;
        } else if (!seenNonZero && c == '0') {
            places -= inFraction ? 1 : 0;
        } else if (!seenNonZero) {
            seenNonZero = true;
            places += inFraction ? 0 : 1;
        } else if (!inFraction) {
            ++places;
        }
    }
    long long exponent = 0;
    if (position < body.size()) {
        const char* first = body.data() + position + 1;
        // std::from_chars accepts a minus sign but no plus sign.
        if (*first == '+') {
            ++first;
        }
        const auto [end, error] = std::from_chars(first, body.data() + body.size(), exponent);
        // Such an exponent does not fit a long long, and only its sign still matters. The int
        // limits leave room for adding places without overflow.
        if (error == std::errc::result_out_of_range) {
            exponent = *first == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
        }
    }
    // "1e400" gives 1 + 400, above 0 and so too large; "1e-400" gives 1 - 400, so too small.
    return places + exponent > 0;
}

double toDouble(const DecimalLiteral& literal) {
    double value = kInfinity;
    if (!literal.infinity) {
        const char* first = literal.body.data();
        const char* last = first + literal.body.size();
        const auto result = std::from_chars(first, last, value, std::chars_format::general);
        // std::from_chars reports overflow and underflow with the same error and leaves value
        // unchanged, so the text itself has to tell which it was.
        if (result.ec == std::errc::result_out_of_range) {
            value = exceedsOne(literal.body) ? kInfinity : 0.0;
        }
    }
    // The sign is applied last, so "-0" becomes negative zero.
    return literal.negative ? -value : value;
}

// Digits of a radix that a power of two cannot hold exactly are summed up; radix 10 and 16 are
// read by the library, which rounds correctly however many digits there are.
double digitsToDouble(std::string_view digits, int radix) {
    if (radix == 10 || radix == 16) {
        double value = 0;
        const auto format = radix == 10 ? std::chars_format::general : std::chars_format::hex;
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, format);
        // The digits form a whole number, so being out of range can only mean too large.
        return result.ec == std::errc::result_out_of_range ? kInfinity : value;
    }
    double value = 0;
    // "zz" in radix 36 gives 35 * 36 + 35 = 1295. A very long run of digits grows to infinity by
    // itself.
    for (const char c : digits) {
        value = value * radix + digitValue(c);
    }
    return value;
}

// A sign in front hides the prefix. toNumber() therefore gives NaN for "-0x10", while parseInt(),
// which takes the sign off first, gives -16.
bool hasHexPrefix(std::string_view text) {
    return text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

std::size_t countRadixDigits(std::string_view text, int radix) {
    std::size_t count = 0;
    while (count < text.size() && digitValue(text[count]) < radix) {
        ++count;
    }
    return count;
}

// Digits k of the shortest form and the decimal point position n, as in "0.00dd" or "ddd00".
std::string formatShortest(std::string_view digits, int pointPosition) {
    // The value is 0.digits times ten to the power n. For the digits "15", n = 4 gives "1500", n =
    // 1 gives "1.5", n = -1 gives "0.015" and n = -6 gives "1.5e-7".
    const int k = static_cast<int>(digits.size());
    const int n = pointPosition;
    std::string out;
    if (k <= n && n <= 21) {
        out.append(digits);
        out.append(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        out.append(digits.substr(0, static_cast<std::size_t>(n)));
        out += '.';
        out.append(digits.substr(static_cast<std::size_t>(n)));
    } else if (-6 < n && n <= 0) {
        out = "0.";
        out.append(static_cast<std::size_t>(-n), '0');
        out.append(digits);
    } else {
        out += digits[0];
        if (k > 1) {
            out += '.';
            out.append(digits.substr(1));
        }
        out += n - 1 < 0 ? "e-" : "e+";
        out += std::to_string(std::abs(n - 1));
    }
    return out;
}

} // namespace

std::int32_t toInt32(double value) { return static_cast<std::int32_t>(toUint32(value)); }

std::uint32_t toUint32(double value) {
    // fmod of an infinity is NaN, and casting NaN to an integer is undefined.
    if (!std::isfinite(value)) {
        return 0;
    }
    // Truncation has to come first: -0.5 becomes zero, whereas wrapping it directly would end at
    // 4294967295. fmod keeps the sign of the value, so negative remainders are lifted by one whole
    // turn.
    double wrapped = std::fmod(std::trunc(value), kTwoTo32);
    if (wrapped < 0) {
        wrapped += kTwoTo32;
    }
    return static_cast<std::uint32_t>(wrapped);
}

double toNumber(std::string_view text) {
    const std::string_view trimmed = trim(text);
    if (trimmed.empty()) {
        return 0;
    }
    if (hasHexPrefix(trimmed)) {
        const std::string_view digits = trimmed.substr(2);
        // "0x" with nothing behind it is NaN, as is any character that is no hexadecimal digit.
        const bool allHex = !digits.empty() && countRadixDigits(digits, 16) == digits.size();
        return allHex ? digitsToDouble(digits, 16) : kNaN;
    }
    const DecimalLiteral literal = scanDecimal(trimmed);
    // Anything left over after the literal makes the whole text invalid. trimmed is not empty
    // here, so a length of 0 fails the test too.
    return literal.length == trimmed.size() ? toDouble(literal) : kNaN;
}

double parseInt(std::string_view text, std::int32_t radix) {
    std::string_view rest = trimLeading(text);
    bool negative = false;
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
        negative = rest[0] == '-';
        rest.remove_prefix(1);
    }
    bool stripPrefix = true;
    if (radix != 0) {
        if (radix < 2 || radix > 36) {
            return kNaN;
        }
        stripPrefix = radix == 16;
    } else {
        radix = 10;
    }
    // With an explicit radix of 10 the prefix stays, and "0x1F" reads as 0, stopping at the x.
    if (stripPrefix && hasHexPrefix(rest)) {
        rest.remove_prefix(2);
        radix = 16;
    }
    const std::size_t count = countRadixDigits(rest, radix);
    if (count == 0) {
        return kNaN;
    }
    const double value = digitsToDouble(rest.substr(0, count), radix);
    return negative ? -value : value;
}

double parseFloat(std::string_view text) {
    const DecimalLiteral literal = scanDecimal(trimLeading(text));
    return literal.length == 0 ? kNaN : toDouble(literal);
}

std::string toString(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    // Tested before the sign, so both zeros take this way.
    if (value == 0) {
        return "0";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    if (value < 0) {
        return "-" + toString(-value);
    }
    // The shortest round-trip digits in scientific form, such as "1.2345e+21" or "5e-324".
    char buffer[32];
    // The shortest form has at most 17 digits, a point and an exponent such as "e+308", 23
    // characters in all, so it fits the buffer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = scientific.find('e');
    std::string digits(scientific.substr(0, e));
    if (digits.size() > 1) {
        digits.erase(1, 1); // the decimal point after the first digit
    }
    int exponent = 0;
    const char* first = scientific.data() + e + 1;
    if (*first == '+') {
        ++first;
    }
    std::from_chars(first, scientific.data() + scientific.size(), exponent);
    // Scientific form has one digit before the point, hence the + 1: 1500 is "1.5e+03", giving
    // digits "15" and point position 4.
    return formatShortest(digits, exponent + 1);
}

} // namespace platform::num
