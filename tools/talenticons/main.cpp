// Draws the sample content's talent icons (content/res/talent/talentTYPE_BAND.png): our own
// placeholder art, one picture per talent kind and level band, distinct and never blank. The
// kind chooses the hue (spread around the colour wheel), the band how bright the disc is and how
// many notches stand on its rim, and the kind's number is written in seven-segment digits in the
// middle, so a screenshot tells the icons apart.
//
//   vexar_talent_icons OUTPUT_FOLDER TYPE...
//
// Each kind is drawn in the five bands. The icons are checked in; run the build target
// vexar_talent_icons_content after changing this drawing or the list of kinds in
// tools/CMakeLists.txt.
#include "picture/Picture.h"

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

namespace {

using vexar::tools::Colour;
using vexar::tools::Picture;
using vexar::tools::colourAt;

constexpr int SIZE = 64;
constexpr int BANDS = 5;

Picture iconOf(std::uint32_t type, int band, std::uint32_t hue) {
    Picture picture(SIZE, SIZE);
    const auto brightness = static_cast<std::uint8_t>(120 + band * 27);
    picture.fill(0, 0, SIZE, SIZE, colourAt(hue, 10, 40));
    picture.ellipse(2, 2, SIZE - 4, SIZE - 4, colourAt(hue, 40, brightness));
    picture.ellipse(12, 12, SIZE - 24, SIZE - 24, colourAt(hue + 180, 10, 60));
    for (int notch = 0; notch < band; ++notch) {
        picture.fill(8 + notch * 11, 54, 6, 6, Colour{255, 255, 255});
    }
    const std::string text = std::to_string(type);
    const int width = 8;
    const int gap = 3;
    int x = (SIZE - static_cast<int>(text.size()) * (width + gap) + gap) / 2;
    for (const char c : text) {
        picture.digit(x, 24, width, 14, c - '0', Colour{255, 255, 255});
        x += width + gap;
    }
    return picture;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: vexar_talent_icons OUTPUT_FOLDER TYPE...\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const auto count = static_cast<std::uint32_t>(argc - 2);
    for (int argument = 2; argument < argc; ++argument) {
        const std::string_view text = argv[argument];
        std::uint32_t type = 0;
        if (!vexar::tools::parseNumber(text, type)) {
            std::cerr << "vexar_talent_icons: not a talent kind: " << text << "\n";
            return 2;
        }
        const auto hue = static_cast<std::uint32_t>(argument - 2) * 360u / count;
        for (int band = 1; band <= BANDS; ++band) {
            const auto file = folder / ("talent" + std::string(text) + "_" + std::to_string(band) + ".png");
            if (!vexar::tools::writeFile(file, iconOf(type, band, hue).png())) {
                std::cerr << "vexar_talent_icons: cannot write " << file << "\n";
                return 1;
            }
        }
    }
    return 0;
}
