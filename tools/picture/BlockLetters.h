// A built-in 5 x 7 block font for the labels of placeholder art (the generator's icons and
// frames, the atlas tool's labelled regions): capital letters,
// digits and a few signs ("_" is a space, as recipe words hold none), drawn in whole cells of a chosen size, so the pictures come out the
// same on every machine.
#pragma once

#include "picture/Picture.h"

#include <functional>
#include <string_view>

namespace vexar::tools {

inline constexpr int LETTER_COLUMNS = 5;
inline constexpr int LETTER_ROWS = 7;

// Whether every character of the text has a letter (lower-case letters count as capitals).
bool hasLetters(std::string_view text);
// The width of the text in cells of the size, one empty column between letters.
int lettersWidth(std::string_view text, int cell);
// Calls the function with the top left of every cell the text covers, the text's top left at
// (0, 0); a character without a letter leaves its place empty.
void forEachLetterCell(std::string_view text, int cell, const std::function<void(int x, int y)>& cellAt);
// Draws the text with its top left at (x, y); a character without a letter is skipped.
void drawLetters(Picture& picture, int x, int y, std::string_view text, int cell, Colour colour);

} // namespace vexar::tools
