// Draws the sample content's skill icons (content/res/skill/skillID.png): our own placeholder art,
// one picture per skill id, distinct and never blank: a burst of a colour of its own on a dark
// ground, the id in seven-segment digits below it.
//
//   vexar_skillart OUTPUT_FOLDER ID...
//
// The icons are checked in; run the build target vexar_skillart_content after changing this
// drawing or the list of ids in tools/CMakeLists.txt.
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

constexpr int SIZE = 96;

Picture iconOf(std::uint32_t id, std::uint32_t hue) {
    Picture picture(SIZE, SIZE);
    picture.fill(0, 0, SIZE, SIZE, colourAt(hue, 20, 70));
    picture.ellipse(14, 8, 68, 68, colourAt(hue, 90, 250));
    picture.ellipse(30, 24, 36, 36, colourAt(hue + 180, 120, 255));
    picture.fill(44, 4, 8, 76, Colour{255, 255, 255});
    picture.fill(10, 38, 76, 8, Colour{255, 255, 255});
    const std::string text = std::to_string(id);
    const int width = 10;
    const int gap = 4;
    int x = (SIZE - static_cast<int>(text.size()) * (width + gap) + gap) / 2;
    for (const char c : text) {
        picture.digit(x, 78, width, 15, c - '0', Colour{255, 255, 255});
        x += width + gap;
    }
    return picture;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: vexar_skillart OUTPUT_FOLDER ID...\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const auto count = static_cast<std::uint32_t>(argc - 2);
    for (int argument = 2; argument < argc; ++argument) {
        const std::string_view text = argv[argument];
        std::uint32_t id = 0;
        if (!vexar::tools::parseNumber(text, id)) {
            std::cerr << "vexar_skillart: not a skill id: " << text << "\n";
            return 2;
        }
        const auto place = static_cast<std::uint32_t>(argument - 2);
        const auto file = folder / ("skill" + std::string(text) + ".png");
        if (!vexar::tools::writeFile(file, iconOf(id, place * 360u / count).png())) {
            std::cerr << "vexar_skillart: cannot write " << file << "\n";
            return 1;
        }
    }
    return 0;
}
