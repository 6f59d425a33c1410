#include "ArtKinds.h"

#include "picture/BlockLetters.h"
#include "picture/Picture.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

namespace vexar::tools {

namespace {

constexpr int SMALLEST_ICON = 16;
constexpr int LARGEST_ICON = 256;

// A dark rim, a plate of the hue with a lighter top half, and the label as large as fits
// across the plate with a margin, in white over a dark shadow so it reads on any hue.
Picture glyphIcon(int size, std::uint32_t hue, std::string_view label) {
    Picture picture(size, size);
    const int rim = std::max(1, size / 16);
    picture.fill(0, 0, size, size, colourAt(hue, 10, 60));
    picture.fill(rim, rim, size - 2 * rim, size - 2 * rim, colourAt(hue, 40, 170));
    picture.fill(rim, rim, size - 2 * rim, (size - 2 * rim) / 2, colourAt(hue, 70, 210));
    const int room = size - 4 * rim;
    const int unitsWide = lettersWidth(label, 1);
    const int cell = std::max(1, std::min(room / std::max(1, unitsWide), room / (2 * LETTER_ROWS)));
    const int x = (size - lettersWidth(label, cell)) / 2;
    const int y = (size - LETTER_ROWS * cell) / 2;
    drawLetters(picture, x + std::max(1, cell / 2), y + std::max(1, cell / 2), label, cell, Colour{15, 15, 20});
    drawLetters(picture, x, y, label, cell, Colour{255, 255, 255});
    return picture;
}

} // namespace

std::string drawGlyphIcon(const std::filesystem::path& file, const ArtArguments& sizeHueLabel) {
    std::uint32_t size = 0;
    std::uint32_t hue = 0;
    if (sizeHueLabel.size() != 3 || !parseNumber(sizeHueLabel[0], size) || size < SMALLEST_ICON ||
        size > LARGEST_ICON || !parseNumber(sizeHueLabel[1], hue) || sizeHueLabel[2].empty() ||
        !hasLetters(sizeHueLabel[2])) {
        return "an icon takes SIZE (16 to 256), HUE and a LABEL of block letters";
    }
    std::filesystem::create_directories(file.parent_path());
    if (!writeFile(file, glyphIcon(static_cast<int>(size), hue, sizeHueLabel[2]).png())) {
        return "cannot write " + file.string();
    }
    return {};
}

} // namespace vexar::tools
