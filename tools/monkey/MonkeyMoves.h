// The walk's random stream: from one seed, the next move and the frames to leave the client before
// it. Taps go mostly to the controls the screen offers, so that windows open, and now and then
// to any point; drags cross the screen; text goes into a text input the screen shows (names with
// markup, placeholders, invalid UTF-8, 300 characters); and more rarely come the back key, an edit
// key into the focused input, a new day or a forced disconnect from the server, or a second
// login. The choices depend only on the seed and on how many controls and text inputs each
// screen offers, so the same seed over the same screens makes the same moves.
#pragma once

#include "monkey/ScreenSurvey.h"
#include "platform/display/Point.h"
#include "platform/ui/TextInput.h"

#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>

namespace vexar::monkey {

enum class MoveKind { TapControl, TapPoint, Drag, Type, EditKey, BackKey, NewDay, ForcedDisconnect, SecondLogin };

struct Move {
    MoveKind kind = MoveKind::TapPoint;
    // TapControl and Type: the index of the control in the survey.
    std::size_t control = 0;
    // Taps and Type: the point tapped (a control's centre); Drag: from and to.
    platform::Point from;
    platform::Point to;
    std::string text;
    platform::EditKey key = platform::EditKey::Enter;
};

class MonkeyMoves {
public:
    static constexpr std::int32_t MIN_FRAMES_BETWEEN = 6;
    static constexpr std::int32_t MAX_FRAMES_BETWEEN = 30;

    explicit MonkeyMoves(std::uint64_t seed) : m_random(seed) {}

    // The next move over the screen; a move that needs a control or a text input the screen does
    // not offer becomes a tap at a random point.
    Move next(const ScreenSurvey& survey, double stageWidth, double stageHeight);
    std::int32_t framesBeforeNext();

    // The texts typed into inputs.
    static std::span<const std::string> texts();
    // A move as a line of the trail, with what it aimed at.
    static std::string describe(const Move& move, const ScreenSurvey& survey);

private:
    MoveKind drawKind();
    std::size_t drawIndex(std::size_t count);
    platform::Point drawPoint(double width, double height);

    std::mt19937_64 m_random;
};

} // namespace vexar::monkey
