/*
 * Turns one seeded random stream into the moves of the walk and words them for the trail. next()
 * draws a kind by weight, falls back to a plain tap when the screen offers no fitting target, and
 * then draws the details that kind needs. All draws share m_random, so adding, removing or
 * reordering one changes every later move of a seed. describe() draws nothing and needs the same
 * survey the move was made from, since a move holds only an index into its controls.
 */
#include "monkey/MonkeyMoves.h"

#include "platform/num/Number.h"

#include <array>
#include <cstdio>
#include <utility>
#include <vector>

namespace vexar::monkey {
namespace {

// How often each kind comes, out of the sum.
constexpr std::array<std::pair<MoveKind, int>, 9> WEIGHTS = {{
    {MoveKind::TapControl, 54},
    {MoveKind::TapPoint, 12},
    {MoveKind::Drag, 10},
    {MoveKind::Type, 10},
    {MoveKind::EditKey, 4},
    {MoveKind::BackKey, 1},
    {MoveKind::NewDay, 2},
    {MoveKind::ForcedDisconnect, 1},
    {MoveKind::SecondLogin, 1},
}};

constexpr std::array<std::pair<platform::EditKey, const char*>, 7> EDIT_KEYS = {{
    {platform::EditKey::Backspace, "Backspace"},
    {platform::EditKey::Delete, "Delete"},
    {platform::EditKey::Left, "Left"},
    {platform::EditKey::Right, "Right"},
    {platform::EditKey::Home, "Home"},
    {platform::EditKey::End, "End"},
    {platform::EditKey::Enter, "Enter"},
}};

const char* nameOf(platform::EditKey key) {
    for (const auto& [known, name] : EDIT_KEYS) {
        if (known == key) {
            return name;
        }
    }
    return "?";
}

// Repeats whole units only, so the result may fall short: units of 3 in 10 characters give 9. The
// caller states the characters per unit, which must be above zero, because size() would count
// bytes.
std::string repeatedToCharacters(std::string_view unit, std::size_t unitCharacters, std::size_t characters) {
    std::string text;
    for (std::size_t count = 0; count + unitCharacters <= characters; count += unitCharacters) {
        text += unit;
    }
    return text;
}

// Input likely to upset a text field: markup, dollar and percent placeholders, bytes that are not
// valid UTF-8, long runs, control characters, blanks and a number too big for 64 bits. Texts are
// picked by index, so a change to this list changes what a seed types.
std::vector<std::string> makeTexts() {
    return {
        "<font color=\"#FF0000\">Ace</font>",
        "<b>Bold</b><img src='x'/>&amp;&lt;",
        "$3",
        "$1 beats $2 for $3",
        "\xff\xfe\xfd",
        "ab\xc3",
        "\xed\xa0\x80 \xc0\xaf",
        std::string(300, 'W'),
        // 300 characters of two, three and four bytes.
        repeatedToCharacters("\xc3\xab\xe5\x90\x8d\xf0\x9f\xa4\x96", 3, 300),
        "%s%s%n%d",
        "Robert'); --",
        "line\nbreak\ttab",
        "   ",
        "0",
        "-1",
        "99999999999999999999",
    };
}

} // namespace

std::span<const std::string> MonkeyMoves::texts() {
    // Built at the first call and kept until the process ends, so the returned span stays valid.
    static const std::vector<std::string> all = makeTexts();
    return all;
}

Move MonkeyMoves::next(const ScreenSurvey& survey, double stageWidth, double stageHeight) {
    Move move;
    move.kind = drawKind();
    std::vector<std::size_t> inputs;
    for (std::size_t index = 0; index < survey.controls.size(); ++index) {
        // Positions in survey.controls are kept, not copies, so that move.control means the same
        // for a typed text as for a tap.
        if (survey.controls[index].textInput) {
            inputs.push_back(index);
        }
    }
    // Besides giving the move something to do, this keeps drawIndex() from being called with a
    // count of zero.
    if ((move.kind == MoveKind::TapControl && survey.controls.empty()) ||
        (move.kind == MoveKind::Type && inputs.empty())) {
        move.kind = MoveKind::TapPoint;
    }
    switch (move.kind) {
    case MoveKind::TapControl:
        move.control = drawIndex(survey.controls.size());
        move.from = survey.controls[move.control].centre;
        break;
    case MoveKind::TapPoint:
        move.from = drawPoint(stageWidth, stageHeight);
        break;
    case MoveKind::Drag:
        move.from = drawPoint(stageWidth, stageHeight);
        move.to = drawPoint(stageWidth, stageHeight);
        break;
    case MoveKind::Type:
        move.control = inputs[drawIndex(inputs.size())];
        move.from = survey.controls[move.control].centre;
        move.text = texts()[drawIndex(texts().size())];
        break;
    case MoveKind::EditKey:
        move.key = EDIT_KEYS[drawIndex(EDIT_KEYS.size())].first;
        break;
    // The other kinds need no target or text.
    default:
        break;
    }
    return move;
}

std::int32_t MonkeyMoves::framesBeforeNext() {
    return std::uniform_int_distribution<std::int32_t>(MIN_FRAMES_BETWEEN, MAX_FRAMES_BETWEEN)(m_random);
}

MoveKind MonkeyMoves::drawKind() {
    int total = 0;
    for (const auto& [kind, weight] : WEIGHTS) {
        total += weight;
    }
    // The weights add up to 95, so the draw is 0 to 94. A draw of 70 passes TapControl (70 - 54 =
    // 16) and TapPoint (16 - 12 = 4), and 4 is below 10, so it is a Drag.
    int draw = std::uniform_int_distribution<int>(0, total - 1)(m_random);
    for (const auto& [kind, weight] : WEIGHTS) {
        if (draw < weight) {
            return kind;
        }
        draw -= weight;
    }
    return MoveKind::TapPoint;
}

// The count must be at least 1: for 0 the unsigned upper bound would wrap round to the largest
// value.
std::size_t MonkeyMoves::drawIndex(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(m_random);
}

platform::Point MonkeyMoves::drawPoint(double width, double height) {
    std::uniform_real_distribution<double> across(0, width);
    std::uniform_real_distribution<double> down(0, height);
    // Drawn in a statement of its own, which fixes that x takes its number from the stream before
    // y.
    const double x = across(m_random);
    return {x, down(m_random)};
}

std::string MonkeyMoves::describe(const Move& move, const ScreenSurvey& survey) {
    const auto point = [](platform::Point at) {
        char text[48];
        std::snprintf(text, sizeof text, "(%d, %d)", platform::num::toInt32(at.x), platform::num::toInt32(at.y));
        return std::string(text);
    };
    const auto control = [&] {
        return move.control < survey.controls.size() ? ScreenSurvey::pathOf(*survey.controls[move.control].object)
                                                     : std::string("?");
    };
    switch (move.kind) {
    case MoveKind::TapControl:
        return "tap " + control() + " at " + point(move.from);
    case MoveKind::TapPoint:
        return "tap at " + point(move.from);
    case MoveKind::Drag:
        return "drag from " + point(move.from) + " to " + point(move.to);
    case MoveKind::Type: {
        std::string shown;
        // At most 40 bytes are shown. The cut may fall inside a character, which does no harm
        // because each byte is written separately: 300 times W appears as 40 of them, the dots and
        // "(300 bytes)".
        for (const char character : move.text.substr(0, 40)) {
            const auto byte = static_cast<unsigned char>(character);
            char escaped[8];
            // Anything outside printable ASCII becomes a hex escape, a line break for instance
            // \x0a, so that an event stays on one line of the trail.
            std::snprintf(escaped, sizeof escaped, byte < 0x20 || byte >= 0x7f ? "\\x%02x" : "%c", byte);
            shown += escaped;
        }
        return "type into " + control() + ": \"" + shown + (move.text.size() > 40 ? "...\"" : "\"") + " (" +
               std::to_string(move.text.size()) + " bytes)";
    }
    case MoveKind::EditKey:
        return std::string("edit key ") + nameOf(move.key);
    case MoveKind::BackKey:
        return "back key";
    case MoveKind::NewDay:
        return "the server pushes a new day";
    case MoveKind::ForcedDisconnect:
        return "the server forces a disconnect";
    case MoveKind::SecondLogin:
        return "a second login: back to server selection";
    }
    return "?";
}

} // namespace vexar::monkey
