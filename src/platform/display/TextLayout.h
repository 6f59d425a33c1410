// Breaks coloured runs of text into lines: at line breaks ("\n", "\r\n", "\r") and, when a
// width is given, before the word that would not fit (after a space, or beside a wide
// character; a word longer than the line is cut where it overflows). Text fields lay out with it.
#pragma once

#include "platform/display/TextMarkup.h"
#include "platform/display/TextMeasurer.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct TextLine {
    std::vector<TextRun> runs;
    // Trailing spaces are not counted.
    double width = 0.0;
    // Where the line starts, in the text field's coordinates.
    double x = 0.0;
    double y = 0.0;
};

struct TextBlock {
    std::vector<TextLine> lines;
    double width = 0.0;
    double height = 0.0;
    double lineHeight = 0.0;
    // Whether a word longer than the line had to be cut where it overflowed.
    bool wordCut = false;
};

// Lines start at x 0, one line height apart from y 0. No text gives no lines.
TextBlock layoutText(const std::vector<TextRun>& runs, const TextMeasurer& measurer, const std::string& font,
                     double size, std::optional<double> wrapWidth);

} // namespace platform
