/*
 * Pins down text functions that take and return UTF-8 but count, cut and compare in UTF-16 code
 * units, so a character outside the BMP takes two positions. Positions are doubles: fractions are
 * cut off, and NaN counts as 0. Bytes that do not decode, and halves of a surrogate pair, turn
 * into U+FFFD, so results remain valid UTF-8. Most tests are tables of inputs and expected
 * results, with the failing input printed where it helps.
 */
#include "platform/text/Text.h"
#include "platform/text/Unicode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

namespace text = platform::text;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// "a中😀b": 'a', one BMP ideograph, one emoji outside the BMP (two units), 'b'.
const std::string kMixed = "a\xE4\xB8\xAD\xF0\x9F\x98\x80" "b";
// U+FFFD in UTF-8. It takes one UTF-16 unit, whether it stands for one bad byte or for a cut-off
// sequence.
const std::string kReplacement = "\xEF\xBF\xBD";

TEST(Utf16Length, CountsCodeUnits) {
    struct Case {
        std::string value;
        std::int32_t length;
    };
    // The mixed string counts 1 + 1 + 2 + 1 = 5. A cut-off but otherwise correct start counts once
    // as a whole, while in a sequence that is wrong from its second byte each byte counts: "a",
    // four bad bytes and "z" make 6.
    const Case cases[] = {
        {"", 0},
        {"hello", 5},
        {"\xE6\x9C\xBA\xE7\x94\xB2", 2}, // 机甲
        {"\xF0\x9F\x98\x80", 2},         // one emoji, a surrogate pair
        {kMixed, 5},
        {"\xFF", 1},                     // not UTF-8 at all
        {"\xE4\xB8", 1},                 // a cut-off ideograph
        {"\xED\xA0\x80", 3},             // an encoded surrogate: three bad bytes
        {"\xC0\xAF", 2},                 // an overlong slash
        {"a\xF4\x90\x80\x80z", 6},       // above U+10FFFF
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::utf16Length(c.value), c.length) << c.value;
    }
}

TEST(CharAccess, ReadsUnitsAndNothingOutside) {
    EXPECT_EQ(text::charAt(kMixed, 0), "a");
    EXPECT_EQ(text::charAt(kMixed, 1), "\xE4\xB8\xAD");
    EXPECT_EQ(text::charAt(kMixed, 2), kReplacement); // half of the emoji has no text of its own
    EXPECT_EQ(text::charAt(kMixed, 4), "b");
    EXPECT_EQ(text::charAt(kMixed, 4.9), "b");
    EXPECT_EQ(text::charAt(kMixed, kNaN), "a");
    EXPECT_EQ(text::charAt(kMixed, 5), "");
    EXPECT_EQ(text::charAt(kMixed, -1), "");
    EXPECT_EQ(text::charAt(kMixed, kInf), "");

    EXPECT_EQ(text::charCodeAt(kMixed, 0), 'a');
    EXPECT_EQ(text::charCodeAt(kMixed, 1), 0x4E2D);
    // U+1F600 less 0x10000 is 0xF600. Its upper ten bits, 0x3D, added to 0xD800 give this high
    // half, and its lower ten, 0x200, added to 0xDC00 give the low half 0xDE00.
    EXPECT_EQ(text::charCodeAt(kMixed, 2), 0xD83D);
    EXPECT_EQ(text::charCodeAt(kMixed, 3), 0xDE00);
    EXPECT_EQ(text::charCodeAt("\xFF", 0), 0xFFFD);
    EXPECT_EQ(text::charCodeAt("\xC3\xA9", 0), 0xE9);
    // Cutting the fraction moves towards zero, so -0.5 still reads the first unit, while -1 lies
    // outside.
    EXPECT_EQ(text::charCodeAt("abc", -0.5), 'a');
    for (const double outside : {5.0, -1.0, kInf, -kInf}) {
        // The code is returned as a double so that NaN can say there is no unit here, which no
        // real code could.
        EXPECT_TRUE(std::isnan(text::charCodeAt(kMixed, outside))) << outside;
    }
    EXPECT_TRUE(std::isnan(text::charCodeAt("", 0)));
    EXPECT_TRUE(std::isnan(text::charCodeAt("abc", 3)));
}

// The second number means different things: for substr it is a count of units, for substring and
// slice it is the position where the cut ends.
struct SliceCase {
    double start;
    double end;
    const char* expected;
};

TEST(Slicing, SubstrCountsFromStartOrEnd) {
    const std::string word = "abcdef";
    // A negative start counts from the end, so -2 of six units begins at 4, and -100 stops at 0.
    // Fractions are cut first: 1.7 and 2.9 take two units from position 1. A count that is
    // negative or NaN takes nothing.
    const SliceCase cases[] = {
        {0, text::kMaxIndex, "abcdef"},
        {2, 3, "cde"},
        {2, 100, "cdef"},
        {-2, text::kMaxIndex, "ef"},
        {-100, 2, "ab"},
        {6, 1, ""},
        {100, 1, ""},
        {1, 0, ""},
        {1, -1, ""},
        {1, kNaN, ""},
        {kNaN, 2, "ab"},
        {1.7, 2.9, "bc"},
        {-kInf, kInf, "abcdef"},
        {kInf, 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::substr(word, c.start, c.end), c.expected) << c.start << ", " << c.end;
    }
    EXPECT_EQ(text::substr(word), "abcdef");
}

TEST(Slicing, SubstringClampsAndSwaps) {
    const std::string word = "abcdef";
    // Both positions are first limited to 0 to 6 and then put in order. So 2 and -5 become 0 and
    // 2, 3 and NaN become 0 and 3, and infinity and 4 become 4 and 6.
    const SliceCase cases[] = {
        {1, 4, "bcd"},
        {4, 1, "bcd"},
        {-5, 2, "ab"},
        {2, -5, "ab"},
        {3, 3, ""},
        {0, 100, "abcdef"},
        {kNaN, 3, "abc"},
        {3, kNaN, "abc"},
        {kInf, 4, "ef"},
        {-kInf, kInf, "abcdef"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::substring(word, c.start, c.end), c.expected) << c.start << ", " << c.end;
    }
    EXPECT_EQ(text::substring(word, 2), "cdef");
}

TEST(Slicing, SliceCountsNegativesFromTheEnd) {
    const std::string word = "abcdef";
    // Negative positions have the length added: -3 and -1 become 3 and 5, which gives "de". Unlike
    // substring, positions in the wrong order are not swapped, so 4 and 1 give an empty text.
    const SliceCase cases[] = {
        {1, 4, "bcd"},
        {4, 1, ""},
        {-3, text::kMaxIndex, "def"},
        {-3, -1, "de"},
        {1, -1, "bcde"},
        {-100, 2, "ab"},
        {2, -100, ""},
        {0, 100, "abcdef"},
        {kNaN, kNaN, ""},
        {-kInf, kInf, "abcdef"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::slice(word, c.start, c.end), c.expected) << c.start << ", " << c.end;
    }
    EXPECT_EQ(text::slice(word, -2), "ef");
}

TEST(Slicing, CountsSurrogatePairsAsTwoUnits) {
    // The units are "a" at 0, the ideograph at 1, the emoji at 2 and 3, and "b" at 4.
    EXPECT_EQ(text::substr(kMixed, 1, 3), "\xE4\xB8\xAD\xF0\x9F\x98\x80");
    EXPECT_EQ(text::substring(kMixed, 2, 4), "\xF0\x9F\x98\x80");
    EXPECT_EQ(text::slice(kMixed, -1), "b");
    EXPECT_EQ(text::slice(kMixed, -3), "\xF0\x9F\x98\x80" "b");
    // Cutting a pair leaves a replacement character for the lone half, never broken UTF-8.
    EXPECT_EQ(text::substr(kMixed, 0, 3), "a\xE4\xB8\xAD" + kReplacement);
    EXPECT_EQ(text::slice(kMixed, 3), kReplacement + "b");
    // Bad bytes read as one replacement character each, then cut like any other unit.
    EXPECT_EQ(text::substr("x\xFFy", 1, 1), kReplacement);
    // The two bytes are one cut-off sequence and so a single unit, which puts "y" at position 2.
    EXPECT_EQ(text::substring("x\xE4\xB8y", 2), "y");
}

TEST(IndexOf, FindsUnitPositions) {
    const std::string sentence = "\xE6\x9C\xBA\xF0\x9F\x98\x80-\xE6\x9C\xBA"; // 机😀-机
    EXPECT_EQ(text::indexOf(sentence, "\xE6\x9C\xBA"), 0);
    // The emoji fills positions 1 and 2 and the hyphen 3, so the second ideograph is found at 4,
    // counted from the start of the text and not from where the search began.
    EXPECT_EQ(text::indexOf(sentence, "\xE6\x9C\xBA", 1), 4);
    EXPECT_EQ(text::indexOf(sentence, "-"), 3);
    EXPECT_EQ(text::indexOf(sentence, "\xF0\x9F\x98\x80"), 1);
    EXPECT_EQ(text::indexOf(sentence, "x"), -1);
    EXPECT_EQ(text::indexOf(sentence, "\xE6\x9C\xBA", 5), -1);
    EXPECT_EQ(text::indexOf("banana", "na"), 2);
    EXPECT_EQ(text::indexOf("banana", "na", 3), 4);
    EXPECT_EQ(text::indexOf("banana", "na", -10), 2);
    EXPECT_EQ(text::indexOf("banana", "na", kNaN), 2);
    EXPECT_EQ(text::indexOf("banana", "", 3), 3);
    // An empty text is found right where the search starts, and that start is limited to the
    // length, here 6.
    EXPECT_EQ(text::indexOf("banana", "", 100), 6);
    EXPECT_EQ(text::indexOf("banana", "", kInf), 6);
    EXPECT_EQ(text::indexOf("", ""), 0);
    EXPECT_EQ(text::indexOf("", "a"), -1);
    EXPECT_EQ(text::indexOf("abc", "\xE6\x9C\xBA"), -1);
}

TEST(Split, KeepsEveryFieldBetweenSeparators) {
    using Fields = std::vector<std::string>;
    // There is one field more than there are separators, so an empty text gives one empty field
    // and a trailing comma adds another.
    const struct {
        std::string text;
        Fields fields;
    } cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a,b", {"a", "b"}},
        {",", {"", ""}},
        {"a,,b,", {"a", "", "b", ""}},
        {"\xE6\x9C\xBA,\xF0\x9F\x98\x80", {"\xE6\x9C\xBA", "\xF0\x9F\x98\x80"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::split(c.text, ','), c.fields) << '"' << c.text << '"';
    }
    EXPECT_EQ(text::split("1^2", '^'), (Fields{"1", "2"}));
}

TEST(Comparison, OrdersByUtf16CodeUnits) {
    const std::string privateUse = "\xEE\x80\x80";     // U+E000
    const std::string emoji = "\xF0\x9F\x98\x80";      // U+1F600, units D83D DE00
    const std::string ideograph = "\xE4\xB8\xAD";      // U+4E2D
    EXPECT_LT(text::compare("a", "b"), 0);
    EXPECT_GT(text::compare("b", "a"), 0);
    EXPECT_EQ(text::compare("abc", "abc"), 0);
    EXPECT_LT(text::compare("ab", "abc"), 0);
    EXPECT_GT(text::compare("abc", "ab"), 0);
    EXPECT_LT(text::compare("", "a"), 0);
    // Plain code order without regard to case: "B" is 0x42 and "a" is 0x61.
    EXPECT_LT(text::compare("B", "a"), 0);
    EXPECT_LT(text::compare(ideograph, emoji), 0);
    // Byte order would put the emoji last; code-unit order puts it before U+E000.
    EXPECT_LT(text::compare(emoji, privateUse), 0);
    EXPECT_GT(text::compare(privateUse, emoji), 0);
    // Both share the high half D83D, so the low halves DE00 and DE01 decide.
    EXPECT_LT(text::compare("\xF0\x9F\x98\x80", "\xF0\x9F\x98\x81"), 0);
    EXPECT_LT(text::compare("\xF0\x90\x80\x80", "\xF0\x9F\x98\x80"), 0);
    // The decoded text is compared, so two different byte strings can be equal.
    EXPECT_EQ(text::compare("\xFF", kReplacement), 0);

    std::vector<std::string> sorted = {privateUse, "z", emoji, ideograph, "A"};
    std::sort(sorted.begin(), sorted.end(), text::Utf16Less());
    EXPECT_EQ(sorted, (std::vector<std::string>{"A", "z", ideograph, emoji, privateUse}));

    std::map<std::string, int, text::Utf16Less> byName{{"b", 2}, {"a", 1}};
    // Searching with a string_view compiles only because the comparator is a transparent one;
    // otherwise find would need a std::string.
    EXPECT_EQ(byName.find(std::string_view("a"))->second, 1);
}

TEST(Utf16Conversion, RoundTripsValidTextAndRepairsTheRest) {
    EXPECT_EQ(text::toUtf16(kMixed), u"a\u4E2D\U0001F600b");
    EXPECT_EQ(text::toUtf8(u"a\u4E2D\U0001F600b"), kMixed);
    const std::u16string loneHigh = {u'x', static_cast<char16_t>(0xD83D)};
    const std::u16string loneLow = {static_cast<char16_t>(0xDE00), u'y'};
    const std::u16string reversedPair = {static_cast<char16_t>(0xDE00), static_cast<char16_t>(0xD83D)};
    EXPECT_EQ(text::toUtf8(loneHigh), "x" + kReplacement);
    EXPECT_EQ(text::toUtf8(loneLow), kReplacement + "y");
    // A low half before a high one forms no pair, so each is replaced on its own.
    EXPECT_EQ(text::toUtf8(reversedPair), kReplacement + kReplacement);

    struct Case {
        std::string bytes;
        std::u16string decoded;
    };
    // One replacement stands for the longest correct start of a sequence, or for one byte that
    // cannot start or continue any. So F0 9F 98 gives one, E0 80 80 three, since 80 may not follow
    // E0, and the F8 row five. The last row states its length because a zero byte would otherwise
    // end the string early.
    const Case malformed[] = {
        {"\x80", u"\uFFFD"},
        {"\xC3", u"\uFFFD"},
        {"\xC3" "A", u"\uFFFDA"},          // the letter after a cut sequence survives
        {"\xE4\xB8" "A", u"\uFFFDA"},
        {"\xE0\x80\x80", u"\uFFFD\uFFFD\uFFFD"}, // overlong
        {"\xF0\x9F\x98", u"\uFFFD"},
        {"\xF8\x88\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    };
    for (const auto& c : malformed) {
        EXPECT_EQ(text::toUtf16(c.bytes), c.decoded);
    }
}

} // namespace
