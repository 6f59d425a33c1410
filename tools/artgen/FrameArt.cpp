#include "ArtKinds.h"

#include "picture/BlockLetters.h"
#include "picture/Picture.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

namespace vexar::tools {

namespace {

constexpr int SMALLEST_SIDE = 16;
constexpr int LARGEST_SIDE = 2048;

// A light rim around a plate of the hue, a band across it from the lower left to the upper
// right in the opposite hue, and the label in the middle, so frames of one kind tell themselves
// apart by colour and by name.
Picture framedPicture(int width, int height, std::uint32_t hue, std::string_view label) {
    Picture picture(width, height);
    const int rim = std::max(2, std::min(width, height) / 24);
    picture.fill(0, 0, width, height, colourAt(hue + 30, 120, 240));
    picture.fill(rim, rim, width - 2 * rim, height - 2 * rim, colourAt(hue, 25, 110));
    const Colour band = colourAt(hue + 180, 60, 190);
    const int thickness = std::max(2, height / 6);
    for (int x = rim; x < width - rim; ++x) {
        const int centre = height - rim - (x - rim) * (height - 2 * rim) / std::max(1, width - 2 * rim);
        const int top = std::max(rim, centre - thickness / 2);
        const int bottom = std::min(height - rim, centre + thickness / 2);
        picture.fill(x, top, 1, bottom - top, band);
    }
    const int room = width - 4 * rim;
    const int cell = std::max(1, std::min(room / std::max(1, lettersWidth(label, 1)), height / (3 * LETTER_ROWS)));
    const int x = (width - lettersWidth(label, cell)) / 2;
    const int y = (height - LETTER_ROWS * cell) / 2;
    drawLetters(picture, x + std::max(1, cell / 2), y + std::max(1, cell / 2), label, cell, Colour{10, 10, 14});
    drawLetters(picture, x, y, label, cell, Colour{255, 255, 255});
    return picture;
}

} // namespace

std::string drawFrame(const std::filesystem::path& file, const ArtArguments& sizeHueLabel) {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t hue = 0;
    if (sizeHueLabel.size() != 4 || !parseNumber(sizeHueLabel[0], width) || !parseNumber(sizeHueLabel[1], height) ||
        width < SMALLEST_SIDE || width > LARGEST_SIDE || height < SMALLEST_SIDE || height > LARGEST_SIDE ||
        !parseNumber(sizeHueLabel[2], hue) || sizeHueLabel[3].empty() || !hasLetters(sizeHueLabel[3])) {
        return "a frame takes WIDTH and HEIGHT (16 to 2048), HUE and a LABEL of block letters";
    }
    std::filesystem::create_directories(file.parent_path());
    if (!writeFile(file, framedPicture(static_cast<int>(width), static_cast<int>(height), hue, sizeHueLabel[3]).png())) {
        return "cannot write " + file.string();
    }
    return {};
}

} // namespace vexar::tools
