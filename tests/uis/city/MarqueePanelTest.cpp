// The marquee: its pieces of 30 code units, its scroll's path and time, its queue.
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "platform/anim/Tween.h"
#include "platform/display/TextField.h"
#include "platform/text/Text.h"
#include "support/client/CityHarness.h"
#include "uis/city/CityWnd.h"
#include "uis/city/MarqueePanel.h"

#include <gtest/gtest.h>

namespace vexar {
namespace {

using citytest::CityHarness;

// Checks how the marquee cuts a text into pieces, how long a row of them scrolls and how waiting
// texts follow each other. The piece tests call the static functions directly; the panel tests
// open a city, send APPEND_MARQUEE events and look at the text fields in the panel's holder. Time
// is advanced by hand, by the length of the running tween, to bring a scroll to its end. Lengths
// are counted in UTF-16 code units, while the texts themselves are UTF-8 strings.
std::string repeated(std::string_view unit, std::size_t count) {
    std::string text;
    for (std::size_t index = 0; index < count; ++index) {
        text += unit;
    }
    return text;
}

TEST(MarqueePiecesTest, ATextIsCutEveryThirtyCodeUnitsUpToItsThousandTwentieth) {
    struct Case {
        std::size_t length;
        std::size_t pieces;
        std::int32_t shown;
    };
    // The limit is 34 pieces of 30 units, 1020 in all. 1000 units make 33 full pieces and one of
    // 10; of 2000 units the last 980 are dropped.
    for (const Case& c : std::vector<Case>{{0, 0, 0}, {1, 1, 1}, {30, 1, 30}, {31, 2, 31}, {990, 33, 990},
                                           {1000, 34, 1000}, {2000, 34, 1020}}) {
        const auto pieces = MarqueePanel::pieces(repeated("a", c.length));
        EXPECT_EQ(pieces.size(), c.pieces) << c.length << " characters";
        std::int32_t shown = 0;
        for (const auto& piece : pieces) {
            EXPECT_LE(platform::text::utf16Length(piece), MarqueePanel::PIECE_UNITS);
            shown += platform::text::utf16Length(piece);
        }
        EXPECT_EQ(shown, c.shown) << c.length << " characters";
    }
}

TEST(MarqueePiecesTest, AnEmojiAtACutStaysWholeInTheNextPiece) {
    // 29 letters, then an emoji of two code units across the first cut.
    const std::string text = repeated("a", 29) + "\xF0\x9F\x98\x80" + repeated("b", 40);
    const auto pieces = MarqueePanel::pieces(text);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0], repeated("a", 29)) << "the cut moves back one unit";
    // The second piece counts its 30 units from the moved cut: 2 for the emoji and 28 letters. 12
    // letters are left for the third.
    EXPECT_EQ(pieces[1], "\xF0\x9F\x98\x80" + repeated("b", 28));
    EXPECT_EQ(pieces[2], repeated("b", 12));
    std::string joined;
    for (const auto& piece : pieces) {
        joined += piece;
    }
    EXPECT_EQ(joined, text) << "nothing lost, nothing broken";
}

TEST(MarqueePiecesTest, AnEmojiThatEndsAPieceIsNotMoved) {
    // 28 letters and the emoji's two units make exactly 30, so the cut falls behind the emoji and
    // has no reason to move.
    const auto pieces = MarqueePanel::pieces(repeated("a", 28) + "\xF0\x9F\x98\x80" + "z");
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0], repeated("a", 28) + "\xF0\x9F\x98\x80");
    EXPECT_EQ(pieces[1], "z");
}

TEST(MarqueeScrollTest, APieceRowOf400PixelsScrollsFor13Point325Seconds) {
    // The row travels its own width plus 666 pixels at 80 pixels a second: (400 + 666) / 80 =
    // 13.325. An empty row still has the 666 to cover.
    EXPECT_DOUBLE_EQ(MarqueePanel::scrollSeconds(400), 13.325);
    EXPECT_DOUBLE_EQ(MarqueePanel::scrollSeconds(0), 666.0 / 80);
}

class MarqueePanelTest : public testing::Test {
protected:
    // Relies on the declaration order harness, city, marquee: each initialiser uses the member
    // built before it.
    MarqueePanelTest() : city(harness.openCity()), marquee(city->marquee()) {}

    // Joins the fields in child order, which is the reading order of the pieces. A child that is
    // no text field is skipped.
    std::string shownText() const {
        std::string text;
        const auto holder = marquee->holder();
        for (int index = 0; index < holder->numChildren(); ++index) {
            if (const auto field = std::dynamic_pointer_cast<platform::TextField>(holder->getChildAt(index))) {
                text += field->text();
            }
        }
        return text;
    }

    CityHarness harness;
    std::shared_ptr<CityWnd> city;
    std::shared_ptr<MarqueePanel> marquee;
};

TEST_F(MarqueePanelTest, ATextScrollsFromTheStripsRightEdgeToTenPixelsPastItsLeft) {
    ASSERT_TRUE(marquee);
    EXPECT_FALSE(marquee->visible()) << "hidden while idle";
    EXPECT_FALSE(marquee->touchable());
    // 75 letters are cut into pieces of 30, 30 and 15.
    harness.dispatcher().dispatch(EnumEventType::APPEND_MARQUEE, repeated("w", 75));
    EXPECT_TRUE(marquee->visible());
    EXPECT_EQ(shownText(), repeated("w", 75));
    EXPECT_EQ(marquee->holder()->numChildren(), 3) << "three pieces";
    EXPECT_TRUE(marquee->holder()->isFlattened());
    EXPECT_DOUBLE_EQ(marquee->holder()->x(), 808);
    // The width is rounded down to whole pixels before it enters the tween, so the expected time
    // and end position use the same rounded value.
    const double width = std::floor(marquee->holder()->width());
    ASSERT_TRUE(marquee->tween());
    EXPECT_DOUBLE_EQ(marquee->tween()->totalTime(), (width + 666) / 80);
    // Rounded up to a whole millisecond, plus 20 ms, so that the clock is surely past the tween's
    // end.
    harness.windows.advance(static_cast<std::int64_t>(std::ceil(marquee->tween()->totalTime() * 1000)) + 20);
    // The row's right end stops at 142, and 808 - 142 is the 666 of the time formula.
    EXPECT_DOUBLE_EQ(marquee->holder()->x(), 142 - width);
    EXPECT_FALSE(marquee->visible()) << "the queue ran empty";
}

TEST_F(MarqueePanelTest, AnEmojiAtACutIsDrawnWholeInTheNextField) {
    const std::string emoji = "\xF0\x9F\x9A\x80";
    const std::string text = repeated("a", 29) + emoji + "go";
    harness.dispatcher().dispatch(EnumEventType::APPEND_MARQUEE, text);
    ASSERT_EQ(marquee->holder()->numChildren(), 2);
    const auto second = std::dynamic_pointer_cast<platform::TextField>(marquee->holder()->getChildAt(1));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->text(), emoji + "go");
    EXPECT_EQ(shownText(), text);
}

TEST_F(MarqueePanelTest, PiecesSitOnOneBaselineAndKeepTheSpacesBetweenThem) {
    const std::string first = "Attack the base at dawn today ";
    // Guards the test's own data: with another length the cut would not fall right behind the
    // closing space.
    ASSERT_EQ(first.size(), 30u);
    harness.dispatcher().dispatch(EnumEventType::APPEND_MARQUEE, first + "and hold it until night falls " + "!");
    const auto holder = marquee->holder();
    ASSERT_EQ(holder->numChildren(), 3);
    std::vector<std::shared_ptr<platform::TextField>> fields;
    for (int index = 0; index < 3; ++index) {
        fields.push_back(std::dynamic_pointer_cast<platform::TextField>(holder->getChildAt(index)));
        ASSERT_TRUE(fields.back() && !fields.back()->lines().empty()) << "piece " << index;
    }
    // Each piece starts where the one before it ends, its closing space included.
    double x = 0;
    for (int index = 0; index < 3; ++index) {
        const auto& field = *fields[static_cast<std::size_t>(index)];
        EXPECT_DOUBLE_EQ(field.x(), x) << "piece " << index;
        // A field's y alone is not enough, since the first line's offset inside the field may
        // differ from piece to piece; their sum is what must match.
        EXPECT_DOUBLE_EQ(field.y() + field.lines()[0].y, fields[0]->y() + fields[0]->lines()[0].y)
            << "piece " << index << " on the first piece's baseline";
        // Adding up the advance of every character counts the closing space too, so a layout that
        // lost it would put the next piece too far left. The cast from char holds because the text
        // is plain ASCII.
        for (const char character : field.text()) {
            x += platform::TextField::measurer().advance(static_cast<char32_t>(character), field.fontName(),
                                                         field.effectiveFontSize());
        }
    }
}

TEST_F(MarqueePanelTest, TextsScrollOneAfterTheOtherInTheOrderTheyCame) {
    for (const char* text : {"first", "second", "third"}) {
        harness.dispatcher().dispatch(EnumEventType::APPEND_MARQUEE, std::string(text));
    }
    EXPECT_EQ(shownText(), "first");
    // The text that is scrolling has left the queue, so three texts leave two.
    EXPECT_EQ(marquee->queued(), 2u);
    for (const char* text : {"second", "third"}) {
        // The tween is read anew in each round, because every text scrolls for its own time.
        harness.windows.advance(static_cast<std::int64_t>(marquee->tween()->totalTime() * 1000) + 20);
        EXPECT_EQ(shownText(), text);
    }
}

TEST(MarqueeAuditTest, StoreReviewQueuesNothing) {
    CityHarness harness({.audit = true});
    const auto city = harness.openCity();
    harness.dispatcher().dispatch(EnumEventType::APPEND_MARQUEE, std::string("hello"));
    EXPECT_FALSE(city->marquee()->visible());
    // A text on screen is not counted as queued, so this and the visibility check are needed
    // together.
    EXPECT_EQ(city->marquee()->queued(), 0u);
}

} // namespace
} // namespace vexar
