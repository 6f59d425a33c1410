// Draws the sample content's pilot portraits (content/res/pilot/pilotID.png): our own placeholder
// art, one picture per pilot id, distinct and never blank. The background and the suit take
// their colours from the id's place in the list (spread around the colour wheel), a helmet with
// its visor stands over the shoulders, and the id is written in seven-segment digits along the
// bottom, so a screenshot tells the pilots apart.
//
//   vexar_portraits OUTPUT_FOLDER ID...
//
// The portraits are checked in; run the build target vexar_portraits_content after changing
// this drawing or the list of ids in tools/CMakeLists.txt.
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

constexpr int SIZE = 104;

// The hue spreads the portraits of one run around the colour wheel, neighbours far apart.
Picture portraitOf(std::uint32_t id, std::uint32_t hue) {
    Picture picture(SIZE, SIZE);
    const Colour background = colourAt(hue, 30, 110);
    const Colour suit = colourAt(hue + 150, 60, 220);
    const Colour helmet{200, 205, 215};
    const Colour visor = colourAt(hue + 60, 20, 255);
    const Colour digits{255, 255, 255};
    picture.fill(0, 0, SIZE, SIZE, background);
    picture.ellipse(10, 62, 84, 60, suit);
    picture.ellipse(28, 12, 48, 54, helmet);
    picture.fill(34, 30, 36, 12, visor);
    picture.fill(0, 80, SIZE, 24, background);
    const std::string text = std::to_string(id);
    const int width = 12;
    const int gap = 4;
    int x = (SIZE - static_cast<int>(text.size()) * (width + gap) + gap) / 2;
    for (const char c : text) {
        picture.digit(x, 82, width, 18, c - '0', digits);
        x += width + gap;
    }
    return picture;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: vexar_portraits OUTPUT_FOLDER ID...\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const auto count = static_cast<std::uint32_t>(argc - 2);
    for (int argument = 2; argument < argc; ++argument) {
        const std::string_view text = argv[argument];
        std::uint32_t id = 0;
        if (!vexar::tools::parseNumber(text, id)) {
            std::cerr << "vexar_portraits: not a pilot id: " << text << "\n";
            return 2;
        }
        const auto place = static_cast<std::uint32_t>(argument - 2) * 7u % count;
        const auto bytes = portraitOf(id, place * 360u / count).png();
        const auto file = folder / ("pilot" + std::string(text) + ".png");
        if (!vexar::tools::writeFile(file, bytes)) {
            std::cerr << "vexar_portraits: cannot write " << file << "\n";
            return 1;
        }
    }
    return 0;
}
