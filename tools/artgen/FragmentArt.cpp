/*
 * Draws one icon per ID:QUALITY word: a border in the quality's colour, a cracked shard whose hue
 * comes from the id, and the id's last three digits. drawFragmentIcons checks a word, has iconOf
 * paint it and writes the file before it takes the next, so icons written before a bad word stay
 * on disk.
 */
#include "ArtKinds.h"

#include "picture/Picture.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace vexar::tools {

namespace {

constexpr int SIZE = 100;
constexpr std::uint32_t FRAGMENT_BASE = 6000;

// The quality colours from white (1) to orange (5).
Colour qualityColour(std::uint32_t quality) {
    static constexpr std::array<Colour, 5> kColours = {
        {{200, 200, 200}, {80, 190, 90}, {70, 130, 230}, {170, 80, 220}, {240, 150, 40}}};
    // Clamps to 1 to 5 before the subtraction, so the index stays within 0 to 4 and a 0 cannot
    // wrap around.
    return kColours[(quality < 1 ? 1 : quality > 5 ? 5 : quality) - 1];
}

// A diamond shard: rows that widen to the middle and narrow again.
void shard(Picture& picture, int centreX, int top, int height, int halfWidth, Colour colour) {
    for (int row = 0; row < height; ++row) {
        // Twice the distance from the middle row, which avoids halves. With height 58 and
        // halfWidth 26, row 0 gives half 0 and one pixel, row 29 gives half 26 and 53 pixels.
        const int fromMiddle = std::abs(2 * row - height);
        const int half = halfWidth * (height - fromMiddle) / height;
        picture.fill(centreX - half, top + row, 2 * half + 1, 1, colour);
    }
}

Picture iconOf(std::uint32_t id, std::uint32_t quality) {
    Picture picture(SIZE, SIZE);
    // Needs an id above the base, which drawFragmentIcons ensures; the subtraction is unsigned. Id
    // 6023 gives mech 23, hue 3151 % 360 = 271 and the digits 0, 2, 3.
    const std::uint32_t mech = id - FRAGMENT_BASE;
    const std::uint32_t hue = (mech * 137) % 360;
    const Colour plate{18, 22, 30};
    picture.fill(0, 0, SIZE, SIZE, qualityColour(quality));
    picture.fill(5, 5, SIZE - 10, SIZE - 10, plate);
    shard(picture, 50, 10, 58, 26, colourAt(hue, 60, 230));
    shard(picture, 46, 18, 34, 12, colourAt(hue + 30, 140, 255));
    // The cracks that break the shard into pieces.
    for (int step = 0; step < 28; ++step) {
        // Painted in the plate's colour after both shards, so the cracks look like gaps through to
        // the plate.
        picture.fill(30 + step, 30 + step / 2, 2, 2, plate);
        picture.fill(64 - step / 3, 40 + step, 2, 2, plate);
    }
    const Colour digits{250, 235, 160};
    picture.digit(30, 74, 10, 16, static_cast<int>(mech / 100 % 10), digits);
    picture.digit(45, 74, 10, 16, static_cast<int>(mech / 10 % 10), digits);
    picture.digit(60, 74, 10, 16, static_cast<int>(mech % 10), digits);
    return picture;
}

} // namespace

std::string drawFragmentIcons(const std::filesystem::path& folder, const ArtArguments& idsAndQualities) {
    std::filesystem::create_directories(folder);
    for (const std::string_view text : idsAndQualities) {
        std::uint32_t id = 0;
        std::uint32_t quality = 0;
        // The upper bound keeps the number after the base within the three digits the icon has
        // room for.
        if (!parseNumberPair(text, id, quality) || id <= FRAGMENT_BASE || id >= FRAGMENT_BASE + 1000 ||
            quality < 1 || quality > 5) {
            return "not ID:QUALITY (ids 6001 to 6999, quality 1 to 5): " + std::string(text);
        }
        const auto file = folder / ("item" + std::to_string(id) + ".png");
        if (!writeFile(file, iconOf(id, quality).png())) {
            return "cannot write " + file.string();
        }
    }
    return {};
}

} // namespace vexar::tools
