#include "platform/display/FixedTextMeasurer.h"
#include "platform/display/TextField.h"
#include "platform/display/TextMarkup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::FixedTextMeasurer;
using platform::HAlign;
using platform::TextAutoSize;
using platform::TextField;
using platform::TextRun;
using platform::VAlign;

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

// Joins the runs of each line and drops their colours, so that a test can compare the line breaks
// alone. An empty line stays in the result as an empty string.
std::vector<std::string> lineTexts(const TextField& field) {
    std::vector<std::string> texts;
    for (const auto& line : field.lines()) {
        std::string text;
        for (const auto& run : line.runs) {
            text += run.text;
        }
        texts.push_back(text);
    }
    return texts;
}

struct AdvanceCase {
    char32_t character;
    double advance;
};

struct MarkupCase {
    const char* text;
    std::vector<TextRun> runs;
};

} // namespace

TEST(FixedTextMeasurer, EachCharacterClassHasItsOwnAdvance) {
    // At size 20 a narrow character takes half the size, a wide one the full size and a tab twice
    // the size. A newline takes no width.
    const AdvanceCase cases[] = {
        {U'A', 10}, {U'é', 10}, {U' ', 10}, {U'中', 20}, {U'한', 20}, {U'！', 20}, {U'\t', 40}, {U'\n', 0},
    };
    FixedTextMeasurer measurer;
    for (const auto& sample : cases) {
        EXPECT_EQ(measurer.advance(sample.character, "Arial", 20), sample.advance) << static_cast<std::uint32_t>(sample.character);
    }
    EXPECT_EQ(measurer.lineHeight("微软雅黑", 20), 25);
}

TEST(ColourMarkup, SpansEntitiesAndMalformedPieces) {
    // A closing tag brings back the colour of the span around it, as "c" shows. A font tag with an
    // unreadable colour is dropped but its text stays in the current colour, and neighbours of one
    // colour join into a single run, as in "xy". Unknown tags, unknown entities and a tag without
    // its end are kept as text, while a stray closing font tag vanishes. Entities are decoded
    // without being read again as tags, so an escaped font tag is only shown.
    const MarkupCase cases[] = {
        {"plain", {{"plain", kWhite}}},
        {"Get <font color=\"#FFD202\">100</font> gold", {{"Get ", kWhite}, {"100", 0xFFD202}, {" gold", kWhite}}},
        {"<font color='#99ff00'>[Sword]</font>", {{"[Sword]", 0x99FF00}}},
        {"<FONT COLOR=\"#ff0000\">a<font color=\"#00FF00\">b</font>c</FONT>d",
         {{"a", 0xFF0000}, {"b", 0x00FF00}, {"c", 0xFF0000}, {"d", kWhite}}},
        {"<font color=\"$1\">x</font>y", {{"xy", kWhite}}},
        {"&lt;b&gt; &amp; &quot;q&quot; &apos;", {{"<b> & \"q\" '", kWhite}}},
        {"<font color=\"#FFFFFF\">&lt;font color=&quot;#000000&quot;&gt;bad</font>",
         {{"<font color=\"#000000\">bad", kWhite}}},
        {"a<font color=\"#FF0000\"", {{"a<font color=\"#FF0000\"", kWhite}}},
        {"</font><b>x</b>&nbsp;<fontx>", {{"<b>x</b>&nbsp;<fontx>", kWhite}}},
        {"", {}},
    };
    for (const auto& sample : cases) {
        EXPECT_EQ(platform::parseColourMarkup(sample.text, kWhite), sample.runs) << sample.text;
    }
}

TEST(ColourMarkup, EscapedOutsideTextShowsAsWritten) {
    const std::string name = R"(<font color="#ff0000">Boss</font> & 'co')";
    const std::string escaped = platform::escapeMarkup(name);
    EXPECT_EQ(escaped, "&lt;font color=&quot;#ff0000&quot;&gt;Boss&lt;/font&gt; &amp; &apos;co&apos;");

    // Escaping and parsing have to undo each other exactly: the name comes back whole, in the
    // colour of the span around it and not in the red it asks for.
    const auto runs = platform::parseColourMarkup("<font color=\"#00ff00\">" + escaped + "</font>", 0xFFFFFF);
    ASSERT_EQ(runs.size(), 1u) << "the name cannot open or close a span";
    EXPECT_EQ(runs[0].text, name);
    EXPECT_EQ(runs[0].colour, 0x00FF00u);
    EXPECT_EQ(platform::escapeMarkup("Lv.5 玩家"), "Lv.5 玩家");
}

TEST(TextField, WrapsAtSpacesBesideWideCharactersAndInsideLongWords) {
    // Any two of these words with their space are 110 wide, over the 100 allowed. The space at a
    // break is dropped, so the widest line is 50 and not 60.
    TextField field(100, 200, "hello world again", "Arial", 20);
    EXPECT_EQ(lineTexts(field), (std::vector<std::string>{"hello", "world", "again"}));
    EXPECT_EQ(field.textWidth(), 50);
    EXPECT_EQ(field.textHeight(), 75);

    field.setWidth(50);
    // Wide characters may break anywhere: two take 40, and a third would need 60 of the 50.
    field.setText("中文字符测试");
    EXPECT_EQ(lineTexts(field), (std::vector<std::string>{"中文", "字符", "测试"}));

    field.setWidth(100);
    // A word longer than the line is cut where it overflows. Ten letters fill the 100 exactly,
    // which still counts as fitting.
    field.setText("abcdefghijkl");
    EXPECT_EQ(lineTexts(field), (std::vector<std::string>{"abcdefghij", "kl"}));
}

TEST(TextField, LineBreaksOfEveryKindEndALine) {
    // The pair \r\n is one break, not two. The final \n opens an empty fifth line that counts
    // towards the height: 5 x 25 = 125.
    TextField field(500, 200, "a\nb\r\nc\rd\n", "Arial", 20);
    EXPECT_EQ(lineTexts(field), (std::vector<std::string>{"a", "b", "c", "d", ""}));
    EXPECT_EQ(field.textHeight(), 125);
}

TEST(TextField, ColoursSurviveWrapping) {
    // "ab cd" is 50 wide and the whole text 80, so the break falls inside the red span. The second
    // line has to start in red although its opening tag lies on the first.
    TextField field(60, 100, "ab <font color=\"#FF0000\">cd ef</font>", "Arial", 20, kWhite);
    field.setMarkup(true);
    ASSERT_EQ(field.lines().size(), 2u);
    EXPECT_EQ(field.lines()[0].runs, (std::vector<TextRun>{{"ab ", kWhite}, {"cd", 0xFF0000}}));
    EXPECT_EQ(field.lines()[1].runs, (std::vector<TextRun>{{"ef", 0xFF0000}}));
}

TEST(TextField, WithoutMarkupTagsAreShownAsWritten) {
    TextField field(500, 30, "<font color=\"#FF0000\">x</font>", "Arial", 20);
    EXPECT_EQ(lineTexts(field), std::vector<std::string>{"<font color=\"#FF0000\">x</font>"});
}

TEST(TextField, AutoSizeGrowsTheBoxFromItsTopLeft) {
    // A toast text: grows sideways, never wraps.
    TextField toast(960, 50, "Vitality+20", "Arial", 24);
    // Eleven characters at 12 each make 132. The height given to the constructor stays.
    toast.setAutoSize(TextAutoSize::Horizontal);
    EXPECT_EQ(toast.boxWidth(), 132);
    EXPECT_EQ(toast.boxHeight(), 50);
    EXPECT_EQ(toast.width(), 132);

    // The message box text: 400 wide, growing downwards; taller than 34 means several lines.
    TextField message(400, 10, "one line", "Arial", 20);
    message.setAutoSize(TextAutoSize::Vertical);
    EXPECT_EQ(message.boxHeight(), 25);
    // Forty letters fill a line of 400, so ninety need three lines: 3 x 25 = 75.
    message.setText(std::string(90, 'w'));
    EXPECT_EQ(message.boxHeight(), 75);
    EXPECT_EQ(message.boxWidth(), 400);

    TextField both(1, 1, "ab\ncdef", "Arial", 10);
    both.setAutoSize(TextAutoSize::Both);
    EXPECT_EQ(both.boxWidth(), 20);
    EXPECT_EQ(both.boxHeight(), 25);
}

TEST(TextField, AutoScaleShrinksThePixelSizeUntilTheTextFits) {
    TextField field(100, 25, "ABCDEFGHIJKL", "Arial", 20);
    field.setAutoScale(true);
    // At 17 the 12 letters are 102 wide and wrap into two lines; at 16 they are 96 wide.
    EXPECT_EQ(field.effectiveFontSize(), 16);
    EXPECT_EQ(lineTexts(field).size(), 1u);
    EXPECT_EQ(field.fontSize(), 20) << "the given size is kept";

    // The search starts again from the given size for a new text, not from the 16 it last reached.
    field.setText("AB");
    EXPECT_EQ(field.effectiveFontSize(), 20) << "never grows";

    field.setText(std::string(40, 'A'));
    field.setAutoSize(TextAutoSize::Horizontal);
    EXPECT_EQ(field.effectiveFontSize(), 20) << "an auto-sized box is not scaled";
}

TEST(TextField, AutoScaleShrinksAWordThatWouldBeCutAcrossLinesUntilItFitsOnOne) {
    // At 20 the word is 120 wide: cut after 10 letters, its two lines fit the box's height.
    TextField field(100, 60, "ABCDEFGHIJKL", "Arial", 20);
    // The height alone would accept size 20, since two lines take 50 of the 60, so a size that
    // splits a word has to be refused as well.
    field.setAutoScale(true);
    EXPECT_EQ(field.effectiveFontSize(), 16);
    EXPECT_EQ(lineTexts(field), std::vector<std::string>{"ABCDEFGHIJKL"});

    field.setText("ABCD EFGH");
    // Each word is exactly 40 wide at size 20, and the two lines take 50 of the 60.
    field.setWidth(40);
    EXPECT_EQ(field.effectiveFontSize(), 20) << "a break between words needs no shrinking";
    EXPECT_EQ(lineTexts(field), (std::vector<std::string>{"ABCD", "EFGH"}));
}

TEST(TextField, AnAbsurdSizeFromALayoutDoesNotHangAutoScale) {
    // No size near 1e9 lets the text fit a box of 10, so the search ends 256 below the given size
    // and keeps what it has reached.
    TextField field(10, 10, "x", "Arial", 1e9);
    field.setAutoScale(true);
    EXPECT_EQ(field.effectiveFontSize(), 1e9 - 256);
}

TEST(TextField, AlignmentPlacesLinesInTheBox) {
    // The lines are 20 and 40 wide and together 50 high. Centred, they start at (200 - 20) / 2 =
    // 90 and (200 - 40) / 2 = 80, with the block at (100 - 50) / 2 = 25. Each line is aligned by
    // its own width, but vertically they move as one block.
    TextField field(200, 100, "ab\nabcd", "Arial", 20);
    field.setHAlign(HAlign::Center);
    field.setVAlign(VAlign::Center);
    ASSERT_EQ(field.lines().size(), 2u);
    EXPECT_EQ(field.lines()[0].x, 90);
    EXPECT_EQ(field.lines()[1].x, 80);
    EXPECT_EQ(field.lines()[0].y, 25);
    EXPECT_EQ(field.lines()[1].y, 50);
    field.setHAlign(HAlign::Right);
    field.setVAlign(VAlign::Bottom);
    EXPECT_EQ(field.lines()[1].x, 160);
    EXPECT_EQ(field.lines()[0].y, 50);
}

TEST(TextField, WidthAndHeightSetTheBoxNotTheScale) {
    TextField field(100, 30, "abc", "Arial", 20);
    field.setWidth(300);
    EXPECT_EQ(field.scaleX(), 1);
    EXPECT_EQ(field.boxWidth(), 300);
    // The bounds follow the box, not the text, which is only 30 wide.
    EXPECT_EQ(field.getBounds(&field).width, 300);
}

TEST(TextField, MalformedUtf8IsMeasuredNotTrusted) {
    // The literal is split because "ab" are hex digits and would otherwise be read as part of the
    // \xB8 escape. Three replacements and two letters at 10 each make 50.
    TextField field(500, 30, "\xFF\xE4\xB8" "ab", "Arial", 20);
    // A stray byte, a cut-off sequence and its orphaned continuation: three replacements.
    EXPECT_EQ(field.textWidth(), 50);
}

TEST(TextField, TheRendererMayInstallItsOwnMeasurer) {
    struct Monospace : platform::TextMeasurer {
        double advance(char32_t, const std::string&, double) const override { return 7; }
        double lineHeight(const std::string&, double) const override { return 9; }
    };
    TextField field(500, 30, "abc", "Arial", 20);
    EXPECT_EQ(field.textWidth(), 30);
    // The field has already been measured by now, so a new measurer must also reach layouts made
    // before it: 3 x 7 = 21.
    TextField::setMeasurer(std::make_shared<Monospace>());
    EXPECT_EQ(field.textWidth(), 21);
    EXPECT_EQ(field.textHeight(), 9);
    // Null brings the usual measurer back. Without this line, later tests in the same process
    // would measure with the 7-wide letters.
    TextField::setMeasurer(nullptr);
    EXPECT_EQ(field.textWidth(), 30);
}
