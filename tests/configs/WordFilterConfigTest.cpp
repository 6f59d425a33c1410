#include "configs/WordFilterConfig.h"

#include "TableTest.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace configtest {
namespace {

using platform::LogLevel;
using testsupport::LogCapture;
using vexar::WordFilterConfig;

class WordFilterConfigTest : public TableTest {
protected:
    std::shared_ptr<WordFilterConfig> load(std::string_view words) {
        table("wordfilterconf", words);
        return add<WordFilterConfig>();
    }

    static std::string joinedLines(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\r\n";
        }
        return text;
    }
};

TEST_F(WordFilterConfigTest, MasksEveryBannedWordInAnyCase) {
    const auto words = load("abc\r\nxyz");

    EXPECT_EQ(words->filter("ABC, then some text, then xyz"), "**, then some text, then **");
    EXPECT_EQ(words->filter("aBcxYzabc"), "******");
    EXPECT_EQ(words->filter("a b c"), "a b c");
    EXPECT_FALSE(words->check("ABC, then some text, then xyz"));
    EXPECT_FALSE(words->check("wxyz"));
    EXPECT_TRUE(words->check("ab bc xy yz"));
    EXPECT_TRUE(words->check(""));
}

TEST_F(WordFilterConfigTest, MasksWordsOfAnyScriptWithTwoAsterisks) {
    const auto words = load("笨蛋\r\nÄrger");

    EXPECT_EQ(words->filter("你是笨蛋吗"), "你是**吗");
    EXPECT_EQ(words->filter("kein ärger hier"), "kein ** hier");
    EXPECT_TRUE(words->check("笨"));
}

TEST_F(WordFilterConfigTest, LinesArePatternFragments) {
    const auto words = load("spam+er\r\nb[aeiou]d");

    EXPECT_EQ(words->filter("spammmer bad bed bxd"), "** ** ** bxd");
}

TEST_F(WordFilterConfigTest, JoinsLinesIntoPatternsOfAFewMoreThan128Units) {
    std::vector<std::string> lines;
    for (char c = 'a'; c < 'a' + 10; ++c) {
        lines.emplace_back(20, c);
    }
    const auto words = load(joinedLines(lines));

    const auto grouped = [&](std::size_t first, std::size_t last) {
        std::string pattern;
        for (std::size_t index = first; index < last; ++index) {
            pattern += (pattern.empty() ? "(" : "|(") + lines[index] + ")";
        }
        return pattern;
    };
    // The sixth group takes the first pattern to 137 units.
    EXPECT_EQ(words->patterns(), (std::vector<std::string>{grouped(0, 6), grouped(6, 10)}));
    EXPECT_EQ(words->patterns()[0].size(), 137u);
    EXPECT_EQ(words->filter(lines[0] + " " + lines[9]), "** **");
}

TEST_F(WordFilterConfigTest, CountsPatternLengthsInUtf16Units) {
    // 42 three-byte characters are 42 units: "(" 42 ")" three times with two "|" make 134 > 128.
    const std::string line = [] {
        std::string text;
        for (int i = 0; i < 42; ++i) {
            text += "字";
        }
        return text;
    }();
    const auto words = load(line + "\r\n" + line + "\r\n" + line + "\r\nend");

    ASSERT_EQ(words->patterns().size(), 2u);
    EXPECT_EQ(words->patterns()[1], "(end)");
}

TEST_F(WordFilterConfigTest, ALongLineClosesThePatternItJoins) {
    const std::string longLine(127, 'q');
    const auto words = load("a\r\n" + longLine + "\r\nb");

    EXPECT_EQ(words->patterns(), (std::vector<std::string>{"(a)|(" + longLine + ")", "(b)"}));
}

TEST_F(WordFilterConfigTest, EmptyLinesAddNoAlternative) {
    const std::vector<std::string> plain = load("abc\r\nxyz")->patterns();
    for (const char* text : {"abc\r\nxyz\r\n", "\r\nabc\r\n\r\n\r\nxyz",
                             "\xEF\xBB\xBF"
                             "abc\r\nxyz\r\n"}) {
        reset();
        EXPECT_EQ(load(text)->patterns(), plain) << text;
    }
    EXPECT_EQ(plain, std::vector<std::string>{"(abc)|(xyz)"});
}

TEST_F(WordFilterConfigTest, AFileWithLineFeedsAloneIsOneLine) {
    const auto words = load("abc\nxyz\n");

    EXPECT_EQ(words->patterns().size(), 1u);
    EXPECT_TRUE(words->check("abc"));
    EXPECT_TRUE(words->check("xyz"));
    EXPECT_EQ(words->filter("say abc\nxyz\n now"), "say ** now");
}

TEST_F(WordFilterConfigTest, AMaskIsNotSearchedAgainByItsPatternButByTheNextOnes) {
    const auto single = load("\\*");
    EXPECT_EQ(single->filter("a*b**"), "a**b****");

    reset();
    const std::string filler(130, 'z');
    const auto chained = load("a\r\n" + filler + "\r\n\\*\\*x");
    ASSERT_EQ(chained->patterns().size(), 2u);
    EXPECT_EQ(chained->filter("ax"), "**");
}

TEST_F(WordFilterConfigTest, WithoutAWordListEveryTextIsClean) {
    for (const bool emptyFile : {false, true}) {
        reset();
        if (emptyFile) {
            source().putBytes("wordfilterconf", {});
        }
        const auto words = add<WordFilterConfig>();
        EXPECT_TRUE(words->patterns().empty());
        EXPECT_EQ(words->filter("anything at all"), "anything at all");
        EXPECT_TRUE(words->check("anything at all"));
    }
}

TEST_F(WordFilterConfigTest, ADamagedWordListIsReportedAndFiltersNothing) {
    source().putBytes("wordfilterconf", {'a', 'b', 'c'});
    LogCapture log;
    const auto words = add<WordFilterConfig>();

    EXPECT_TRUE(log.contains(LogLevel::Error, "\"wordfilterconf\" is damaged (damaged zlib stream"));
    EXPECT_TRUE(words->check("abc"));
    EXPECT_EQ(source().released(), std::vector<std::string>{"wordfilterconf"});
}

TEST_F(WordFilterConfigTest, ALineThatIsNoPatternIsLeftOutOnFirstUseAndTheOthersStillFilter) {
    LogCapture log;
    const auto words = load("abc\r\n(unclosed\r\nxyz");
    EXPECT_FALSE(log.contains(LogLevel::Error, "(unclosed")) << "the patterns compile on first use, not at load";

    EXPECT_EQ(words->patterns(), std::vector<std::string>{"(abc)|(xyz)"});
    EXPECT_TRUE(log.contains(LogLevel::Error, "the line (unclosed is no pattern"));
    EXPECT_EQ(words->filter("abc (unclosed xyz"), "** (unclosed **");
}

TEST_F(WordFilterConfigTest, APatternThatBacktracksWithoutEndIsAbandoned) {
    const std::string filler(130, 'z');
    const auto words = load("(\\w+\\s?)*$\r\n" + filler + "\r\nbad");
    ASSERT_EQ(words->patterns().size(), 2u);
    const std::string text = "bad " + std::string(40, 'a') + "!";

    LogCapture log;
    EXPECT_FALSE(words->check(text));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "WordFilterConfig::check: the pattern"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "limit"));
    log.clear();
    EXPECT_EQ(words->filter(text), "** " + std::string(40, 'a') + "!");
    EXPECT_TRUE(log.contains(LogLevel::Warning, "WordFilterConfig::filter: the pattern"));
}

// About two million steps of the matcher: well within the library's default limit, far beyond
// the filter's own.
TEST_F(WordFilterConfigTest, TheFiltersOwnMatchLimitAbandonsARunawayPattern) {
    const auto words = load("(a+)+$\r\nbad");
    const std::string text = std::string(20, 'a') + "!";
    const std::string abandoned = "the pattern ((a+)+$)|(bad) was abandoned: match limit exceeded";

    LogCapture log;
    EXPECT_FALSE(words->check(text));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "WordFilterConfig::check: " + abandoned));
    log.clear();
    EXPECT_EQ(words->filter(text), text);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "WordFilterConfig::filter: " + abandoned));
}

TEST_F(WordFilterConfigTest, FilteredTextThatIsNoUtf8IsRepairedAndMasked) {
    const auto words = load("abc\r\n\xE5\x9D\x8F\xE8\x9B\x8B");
    const std::string replacement = "\xEF\xBF\xBD";
    const struct {
        const char* why;
        std::string text;
        std::string filtered;
    } cases[] = {
        {"stray bytes", "abc \xFF\xFE", "** " + replacement + replacement},
        {"a line cut in the middle of a character", "ABC\xC3", "**" + replacement},
        {"a banned word before a cut character", "\xE5\x9D\x8F\xE8\x9B\x8B!\xE5\x9D", "**!" + replacement},
        {"a lone continuation byte inside a word", "ab\x80" + std::string("c abc"),
         "ab" + replacement + "c **"},
    };
    LogCapture log;
    for (const auto& c : cases) {
        EXPECT_EQ(words->filter(c.text), c.filtered) << c.why;
    }
    EXPECT_EQ(log.count(LogLevel::Warning), 0u) << "no pattern was abandoned";
}

TEST_F(WordFilterConfigTest, CheckedTextThatIsNoUtf8IsNotClean) {
    const auto words = load("abc");
    LogCapture log;
    EXPECT_FALSE(words->check("Rex\xC3"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "WordFilterConfig::check: the text is no valid UTF-8"));
    EXPECT_TRUE(words->check("Rex\xC3\xA9"));
}

} // namespace
} // namespace configtest
