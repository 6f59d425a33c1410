// Draws the intro clip's skip button (content/res/cg/btn_blue.png): our own placeholder art, a
// 228 x 104 blue plate with a lighter rim and two chevrons pointing onwards.
//
//   vexar_cgart OUTPUT_FOLDER
//
// The picture is checked in; run the build target vexar_cgart_content after changing it. The
// clip's own pictures are the atlas content/res/cg/cgui.atlas.json, packed at build time.
#include "picture/Picture.h"

#include <filesystem>
#include <iostream>

namespace {

using vexar::tools::Colour;
using vexar::tools::Picture;

constexpr int WIDTH = 228;
constexpr int HEIGHT = 104;
constexpr Colour RIM{0x8E, 0xC5, 0xFF};
constexpr Colour PLATE{0x1F, 0x5F, 0xB4};
constexpr Colour CHEVRON{0xFF, 0xFF, 0xFF};

// A chevron ">" of horizontal strokes, its tip at (x + size, centreY).
void chevron(Picture& picture, int x, int centreY, int size) {
    for (int row = -size; row <= size; ++row) {
        const int reach = size - (row < 0 ? -row : row);
        picture.fill(x + reach, centreY + row, 10, 1, CHEVRON);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vexar_cgart OUTPUT_FOLDER\n";
        return 2;
    }
    Picture picture(WIDTH, HEIGHT);
    picture.fill(0, 0, WIDTH, HEIGHT, RIM);
    picture.fill(6, 6, WIDTH - 12, HEIGHT - 12, PLATE);
    chevron(picture, 70, HEIGHT / 2, 28);
    chevron(picture, 112, HEIGHT / 2, 28);
    const std::filesystem::path file = std::filesystem::path(argv[1]) / "btn_blue.png";
    if (!vexar::tools::writeFile(file, picture.png())) {
        std::cerr << "vexar_cgart: cannot write " << file << "\n";
        return 1;
    }
    return 0;
}
