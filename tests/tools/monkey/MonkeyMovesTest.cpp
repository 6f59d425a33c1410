// The seeded stream of moves.
#include "monkey/MonkeyMoves.h"

#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using vexar::monkey::MonkeyMoves;
using vexar::monkey::Move;
using vexar::monkey::MoveKind;
using vexar::monkey::ScreenSurvey;

// The screen's size bounds random points from above: x stays below 960 and y below 640.
constexpr double WIDTH = 960;
constexpr double HEIGHT = 640;

// A screen with two plain controls and one the survey marks as a text input.
ScreenSurvey screenWithAnInput() {
    // Only the control at index 1 is an input, so a Type move on this screen has a single valid
    // target.
    ScreenSurvey survey;
    survey.controls.push_back({std::make_shared<platform::Sprite>(), {10, 20}, false});
    survey.controls.push_back({std::make_shared<platform::Sprite>(), {300, 200}, true});
    survey.controls.push_back({std::make_shared<platform::Sprite>(), {900, 600}, false});
    return survey;
}

// Writes each move and the pause after it as one line, so that comparing two streams compares the
// pauses as well. Each call starts a new generator from the seed, with no state carried over.
std::vector<std::string> stream(std::uint64_t seed, const ScreenSurvey& survey, int count) {
    MonkeyMoves moves(seed);
    std::vector<std::string> lines;
    for (int index = 0; index < count; ++index) {
        lines.push_back(MonkeyMoves::describe(moves.next(survey, WIDTH, HEIGHT), survey) + " then " +
                        std::to_string(moves.framesBeforeNext()));
    }
    return lines;
}

TEST(MonkeyMoves, TheSameSeedMakesTheSameMovesAndAnotherOtherOnes) {
    const auto survey = screenWithAnInput();
    EXPECT_EQ(stream(42, survey, 200), stream(42, survey, 200));
    EXPECT_NE(stream(42, survey, 200), stream(43, survey, 200));
}

// The seed is fixed, so the counts below come out the same in each run and the test cannot fail by
// chance.
TEST(MonkeyMoves, EveryKindComesAndTapsAimAtWhatTheScreenOffers) {
    const auto survey = screenWithAnInput();
    MonkeyMoves moves(7);
    std::map<MoveKind, int> seen;
    for (int index = 0; index < 5000; ++index) {
        const Move move = moves.next(survey, WIDTH, HEIGHT);
        ++seen[move.kind];
        if (move.kind == MoveKind::TapControl || move.kind == MoveKind::Type) {
            // An assertion that ends the test, because the index is used on the controls right
            // after it.
            ASSERT_LT(move.control, survey.controls.size());
            EXPECT_EQ(move.from.x, survey.controls[move.control].centre.x);
            EXPECT_EQ(move.from.y, survey.controls[move.control].centre.y);
        }
        if (move.kind == MoveKind::Type) {
            EXPECT_TRUE(survey.controls[move.control].textInput) << "text goes only into an input";
            EXPECT_FALSE(move.text.empty());
        }
        if (move.kind == MoveKind::TapPoint || move.kind == MoveKind::Drag) {
            EXPECT_GE(move.from.x, 0);
            EXPECT_LT(move.from.x, WIDTH);
            EXPECT_GE(move.from.y, 0);
            EXPECT_LT(move.from.y, HEIGHT);
        }
    }
    // Must stay ahead of the next check: the map holds only kinds that came, but operator[] there
    // would add a missing kind with a count of 0 and so raise the size.
    EXPECT_EQ(seen.size(), 9u) << "every kind of move comes in 5000";
    EXPECT_GT(seen[MoveKind::TapControl], seen[MoveKind::TapPoint]) << "taps lean toward controls";
}

// An empty survey has no control to index, so both kinds that aim at one must never be chosen.
TEST(MonkeyMoves, WithoutControlsOrInputsTheMoveIsATapAtAPoint) {
    MonkeyMoves moves(11);
    const ScreenSurvey empty;
    for (int index = 0; index < 2000; ++index) {
        const Move move = moves.next(empty, WIDTH, HEIGHT);
        EXPECT_NE(move.kind, MoveKind::TapControl);
        EXPECT_NE(move.kind, MoveKind::Type);
    }
}

TEST(MonkeyMoves, TheTextsHoldTheAwkwardCases) {
    const auto texts = MonkeyMoves::texts();
    const auto has = [&](auto predicate) { return std::any_of(texts.begin(), texts.end(), predicate); };
    EXPECT_TRUE(has([](const std::string& text) { return text == "$3"; }));
    EXPECT_TRUE(has([](const std::string& text) { return text.find("<font") != std::string::npos; }));
    // The byte 0xFF never occurs in valid UTF-8, so this asks for a text that is broken as UTF-8.
    EXPECT_TRUE(has([](const std::string& text) { return text.find('\xff') != std::string::npos; }));
    // size() counts bytes, so this is the long text as measured in bytes.
    EXPECT_TRUE(has([](const std::string& text) { return text.size() == 300; }));
    // 300 characters of several bytes each.
    EXPECT_TRUE(has([](const std::string& text) {
        // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), which gives one per
        // character: for the pair C3 A9, C3 counts and A9 does not. Asking for more than 300 bytes
        // as well rules out the plain one-byte text.
        std::size_t characters = 0;
        for (const char byte : text) {
            characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
        }
        return characters == 300 && text.size() > 300;
    }));
}

} // namespace
