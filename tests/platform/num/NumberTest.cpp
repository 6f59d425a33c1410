/*
 * Pins the conversions between doubles, 32-bit integers and text to the rules known from
 * ECMAScript. Tables list an input with its exact result, and text results are compared by a
 * helper that handles NaN and the sign of zero. The three text readers differ in how much they
 * accept: toNumber needs the whole text to be a number, while parseInt and parseFloat stop at the
 * first character that does not fit. The last test ties both directions together by reading back
 * what toString prints.
 */
#include "platform/num/Number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using platform::num::parseFloat;
using platform::num::parseInt;
using platform::num::toInt32;
using platform::num::toNumber;
using platform::num::toString;
using platform::num::toUint32;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// NaN-aware equality that also tells -0 from +0.
void expectSameNumber(double actual, double expected, const std::string& input) {
    // NaN is unequal even to itself, so it needs its own check.
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << "input \"" << input << "\" gave " << actual;
        return;
    }
    EXPECT_EQ(actual, expected) << "input \"" << input << "\"";
    // -0 and +0 compare equal, so only the sign bit tells them apart.
    EXPECT_EQ(std::signbit(actual), std::signbit(expected)) << "sign of input \"" << input << "\"";
}

// A text and the number it reads as.
struct TextCase {
    const char* text;
    double expected;
};

// The fraction is cut off towards zero, then the value wraps modulo 2^32. So -3.99 becomes -3,
// which unsigned is 4294967296 - 3 = 4294967293. Both functions give the same 32 bits, read as
// signed or unsigned.
TEST(IntegerConversion, WrapsTruncatesAndZeroesNonFinite) {
    struct Case {
        double value;
        std::int32_t asInt;
        std::uint32_t asUint;
    };
    // The largest double is a multiple of 2^32, so it wraps to 0. The lowest int is written as
    // -2147483647 - 1 because 2147483648 does not fit an int before the minus is applied.
    const Case cases[] = {
        {0.0, 0, 0u},
        {-0.0, 0, 0u},
        {kNaN, 0, 0u},
        {kInf, 0, 0u},
        {-kInf, 0, 0u},
        {3.99, 3, 3u},
        {-3.99, -3, 4294967293u},
        {-1.0, -1, 4294967295u},
        {2147483647.0, 2147483647, 2147483647u},
        {2147483648.0, -2147483647 - 1, 2147483648u},
        {4294967295.0, -1, 4294967295u},
        {4294967296.0, 0, 0u},
        {4294967297.5, 1, 1u},
        {-2147483649.0, 2147483647, 2147483647u},
        {1e20, 1661992960, 1661992960u},
        {-1e20, -1661992960, 2632974336u},
        {std::numeric_limits<double>::max(), 0, 0u},
        {5e-324, 0, 0u},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toInt32(c.value), c.asInt) << c.value;
        EXPECT_EQ(toUint32(c.value), c.asUint) << c.value;
    }
}

// Blank text counts as 0, but a stray character anywhere gives NaN. Hexadecimal takes no sign, and
// Infinity is matched with its exact case. An exponent too large gives infinity and one too small
// gives 0.
TEST(NumberFromText, WholeTextMustBeANumber) {
    // Some literals are split in two because a hex escape takes every hex digit that follows:
    // without the split, the 7 or the 1 would become part of the escape.
    const TextCase cases[] = {
        {"", 0},
        {"   ", 0},
        {"\t\n\r ", 0},
        {"42", 42},
        {"  42  ", 42},
        {"\xC2\xA0" "7\xE3\x80\x80", 7}, // no-break space and ideographic space around it
        {"-12.5", -12.5},
        {"+3", 3},
        {".5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"1E-2", 0.01},
        {"-0", -0.0},
        {"0x1F", 31},
        {"0XfF", 255},
        {"Infinity", kInf},
        {"-Infinity", -kInf},
        {"1e400", kInf},
        {"-1e400", -kInf},
        {"1e-400", 0},
        {"0.0000000000000000000000001e-300", 0},
        {"12abc", kNaN},
        {"1,000", kNaN},
        {"1e", kNaN},
        {".", kNaN},
        {"-", kNaN},
        {"0x", kNaN},
        {"-0x10", kNaN},
        {"0x1G", kNaN},
        {"infinity", kNaN},
        {"inf", kNaN},
        {"nan", kNaN},
        {"1 2", kNaN},
        {"\xFF" "1", kNaN},
    };
    for (const auto& c : cases) {
        expectSameNumber(toNumber(c.text), c.expected, c.text);
    }
}

TEST(NumberFromText, ReadsDigitsExactly) {
    EXPECT_EQ(toNumber("0.1"), 0.1);
    // This is 2^53 + 1, halfway between the neighbouring doubles 2^53 and 2^53 + 2.
    EXPECT_EQ(toNumber("9007199254740993"), 9007199254740992.0); // rounds to even
    // The smallest positive double must not be flushed to zero.
    EXPECT_EQ(toNumber("5e-324"), 5e-324);
    EXPECT_EQ(toNumber("1.7976931348623157e308"), std::numeric_limits<double>::max());
}

// Radix 0 means 16 after a 0x prefix and 10 otherwise. An explicit 16 also skips the prefix, while
// radix 10 reads the 0 of 0x1A and stops at the x. A radix outside 2 to 36, or no valid digit at
// the start, gives NaN: "2" has none in radix 2.
TEST(ParseInt, ReadsLeadingDigitsOfTheRadix) {
    struct Case {
        const char* text;
        std::int32_t radix;
        // A double, since results include NaN, -0 and numbers far beyond 32 bits.
        double expected;
    };
    const Case cases[] = {
        {"42", 0, 42},
        {"  42px", 0, 42},
        {"\n-17 apples", 0, -17},
        {"+8", 0, 8},
        {"3.99", 0, 3},
        {"010", 0, 10}, // no octal
        {"0x1A", 0, 26},
        {"0X1a", 16, 26},
        {"-0xff", 0, -255},
        {"1A", 16, 26},
        {"0x1A", 10, 0},
        {"101", 2, 5},
        {"z", 36, 35},
        {"777", 8, 511},
        {"-0", 0, -0.0},
        {"", 0, kNaN},
        {"   ", 0, kNaN},
        {"abc", 0, kNaN},
        {"0x", 0, kNaN},
        {"-", 0, kNaN},
        {"12", 1, kNaN},
        {"12", 37, kNaN},
        {"12", -2, kNaN},
        {"2", 2, kNaN},
        {"Infinity", 0, kNaN},
        {"123456789012345678901234567890", 0, 1.2345678901234568e29},
    };
    for (const auto& c : cases) {
        expectSameNumber(parseInt(c.text, c.radix), c.expected, std::string(c.text) + " radix " + std::to_string(c.radix));
    }
    // Four hundred nines exceed the largest double, about 1.8e308, so the result is infinity and
    // not an error.
    EXPECT_EQ(parseInt(std::string(400, '9')), kInf);
}

// An exponent counts only if it has digits, so "1e+" reads as 1, and a second point ends the
// number, so ".5.5" reads as 0.5. There is no hexadecimal here: "0x10" stops after the 0. Text
// without a leading number is NaN, even the empty text that toNumber takes as 0.
TEST(ParseFloat, ReadsTheLongestLeadingNumber) {
    const TextCase cases[] = {
        {"3.14abc", 3.14},
        {"  -2.5e3xyz", -2500},
        {"1e", 1},
        {"1e+", 1},
        {"1.e2", 100},
        {".5.5", 0.5},
        {"-.5", -0.5},
        {"0x10", 0},
        {"Infinityx", kInf},
        {"-Infinity", -kInf},
        {"-0", -0.0},
        {"1e999", kInf},
        {"", kNaN},
        {"abc", kNaN},
        {".", kNaN},
        {"-.e1", kNaN},
        {"e5", kNaN},
    };
    for (const auto& c : cases) {
        expectSameNumber(parseFloat(c.text), c.expected, c.text);
    }
}

// Values from 0.000001 up to just below 1e21 are printed in plain digits, padded with zeros where
// needed, and others in exponent form with a sign: 1e21 gives 1e+21 and 1e-7 stays 1e-7. The sign
// of -0 is lost.
TEST(NumberToText, PrintsTheShortestRoundTripForm) {
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {kNaN, "NaN"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
        {1, "1"},
        {-42, "-42"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3, "0.3333333333333333"},
        {100, "100"},
        {123.456, "123.456"},
        {1e20, "100000000000000000000"},
        {1e21, "1e+21"},
        {1.5e21, "1.5e+21"},
        {123456789012345680000.0, "123456789012345680000"},
        {0.000001, "0.000001"},
        {0.0000012, "0.0000012"},
        {1e-7, "1e-7"},
        {-1.5e-7, "-1.5e-7"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {4294967295.0, "4294967295"},
        {-2147483648.0, "-2147483648"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toString(c.value), c.expected) << c.expected;
    }
}

TEST(NumberToText, ReadsBackAsTheSameNumber) {
    // The last literal cannot be held by a double and is already 9007199254740992 when the loop
    // sees it, so that is the value that has to come back.
    for (const double value : {0.1, 2.0 / 3, 1e-300, 6.02214076e23, -7.5e-5, 123456.789, 9007199254740993.0}) {
        EXPECT_EQ(toNumber(toString(value)), value) << toString(value);
    }
}

} // namespace
