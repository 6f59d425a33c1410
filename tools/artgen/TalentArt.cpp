/*
 * Turns each TYPE:BANDS word into one 64 x 64 PNG per band, so 2:3 writes talent2_1.png,
 * talent2_2.png and talent2_3.png. The type picks the hue and the emblem, while the band brightens
 * the frame and adds pips. The first bad word or failed write ends the run with a message, and
 * icons written before it stay in the folder.
 */
#include "ArtKinds.h"

#include "picture/Picture.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace vexar::tools {

namespace {

constexpr int SIZE = 64;

std::uint32_t hueOf(std::uint32_t type) {
    switch (type) {
    case 1:
        return 0;
    case 2:
        return 210;
    case 3:
        return 120;
    default:
        // Types without a case share one emblem, so the hue alone tells them apart: type 4 gets 45
        // + 68 = 113.
        return 45 + type * 17;
    }
}

Picture iconOf(std::uint32_t type, std::uint32_t band) {
    Picture picture(SIZE, SIZE);
    // Band 5 gives 245, which still fits a byte; band 6 would give 270 and wrap to 14.
    const auto brightness = static_cast<std::uint8_t>(120 + band * 25);
    const Colour frame = colourAt(hueOf(type), 40, brightness);
    const Colour inside{20, 26, 36};
    const Colour emblem = colourAt(hueOf(type) + 20, 80, 255);
    picture.fill(0, 0, SIZE, SIZE, frame);
    picture.fill(4, 4, SIZE - 8, SIZE - 8, inside);
    if (type == 1) {
        picture.fill(16, 14, 32, 10, emblem);
        picture.fill(27, 14, 10, 30, emblem);
    } else if (type == 2) {
        picture.ellipse(14, 10, 36, 36, emblem);
        picture.ellipse(22, 18, 20, 20, inside);
    } else if (type == 3) {
        picture.ellipse(27, 8, 10, 10, emblem);
        picture.ellipse(15, 20, 10, 10, emblem);
        picture.ellipse(39, 20, 10, 10, emblem);
        picture.ellipse(27, 32, 10, 10, emblem);
    } else {
        picture.ellipse(16, 10, 32, 32, emblem);
    }
    for (std::uint32_t pip = 0; pip < band; ++pip) {
        picture.fill(8 + static_cast<int>(pip) * 10, 50, 8, 6, Colour{250, 215, 80});
    }
    return picture;
}

} // namespace

std::string drawTalentIcons(const std::filesystem::path& folder, const ArtArguments& typesAndBands) {
    std::filesystem::create_directories(folder);
    for (const std::string_view text : typesAndBands) {
        std::uint32_t type = 0;
        std::uint32_t bands = 0;
        // Zero bands is accepted and draws nothing.
        if (!parseNumberPair(text, type, bands) || bands > 5) {
            return "not TYPE:BANDS (bands 0 to 5): " + std::string(text);
        }
        for (std::uint32_t band = 1; band <= bands; ++band) {
            const auto file = folder / ("talent" + std::to_string(type) + "_" + std::to_string(band) + ".png");
            if (!writeFile(file, iconOf(type, band).png())) {
                return "cannot write " + file.string();
            }
        }
    }
    return {};
}

} // namespace vexar::tools
