/*
 * Paints a single fixed button, a rim around a plate with two chevrons, and writes it as
 * btn_blue.png. It takes no words and refuses any that are given.
 */
#include "ArtKinds.h"

#include "picture/Picture.h"

#include <filesystem>
#include <string>

namespace vexar::tools {

namespace {

constexpr int WIDTH = 228;
constexpr int HEIGHT = 104;
constexpr Colour RIM{0x8E, 0xC5, 0xFF};
constexpr Colour PLATE{0x1F, 0x5F, 0xB4};
constexpr Colour CHEVRON{0xFF, 0xFF, 0xFF};

// A chevron ">" of horizontal strokes, its tip at (x + size, centreY).
void chevron(Picture& picture, int x, int centreY, int size) {
    for (int row = -size; row <= size; ++row) {
        // Grows from 0 at the top row to size at the middle and shrinks again; with size 28, row
        // -28 gives 0, row 0 gives 28 and row 28 gives 0.
        const int reach = size - (row < 0 ? -row : row);
        picture.fill(x + reach, centreY + row, 10, 1, CHEVRON);
    }
}

} // namespace

std::string drawSkipButton(const std::filesystem::path& folder, const ArtArguments& none) {
    if (!none.empty()) {
        return "the skip button takes no words";
    }
    Picture picture(WIDTH, HEIGHT);
    picture.fill(0, 0, WIDTH, HEIGHT, RIM);
    picture.fill(6, 6, WIDTH - 12, HEIGHT - 12, PLATE);
    // This chevron spans columns 70 to 107 with its stroke of 10, so the next one at 112 stays
    // clear of it.
    chevron(picture, 70, HEIGHT / 2, 28);
    chevron(picture, 112, HEIGHT / 2, 28);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "btn_blue.png";
    if (!writeFile(file, picture.png())) {
        return "cannot write " + file.string();
    }
    return {};
}

} // namespace vexar::tools
