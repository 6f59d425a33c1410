/*
 * Draws three pictures of a mech for each ID:SERIES word, at different sizes but from one design.
 * drawMechs derives a hue from the word's place in the row, and mechPicture turns it into a
 * palette, lets drawMech paint the silhouette for the series and puts the id on top with
 * drawDigits. The hue depends on place and count, so adding or moving a word can recolour other
 * mechs.
 */
#include "ArtKinds.h"

#include "picture/Picture.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vexar::tools {

namespace {

// mechPicture fills this by position, so the order of the fields matters.
struct Palette {
    Colour background;
    Colour armour;
    Colour trim;
    Colour eye;
};

// The mech's silhouette in a picture of width x height, scaled from a 160 x 200 design.
void drawMech(Picture& picture, int width, int height, std::uint32_t series, const Palette& colours) {
    // Maps design units to pixels with integer division. In the 80 x 100 picture x = 45 becomes
    // 22; in the 200 x 210 one the axes scale differently, 1.25 across and 1.05 down.
    const auto sx = [&](int x) { return x * width / 160; };
    const auto sy = [&](int y) { return y * height / 200; };
    const auto box = [&](int x, int y, int w, int h, Colour colour) {
        // At least one pixel each way, so a thin part cannot vanish when it is scaled down.
        picture.fill(sx(x), sy(y), std::max(1, sx(w)), std::max(1, sy(h)), colour);
    };
    const auto oval = [&](int x, int y, int w, int h, Colour colour) {
        picture.ellipse(sx(x), sy(y), std::max(1, sx(w)), std::max(1, sy(h)), colour);
    };
    // Later shapes cover earlier ones, so the background has to come first and an eye after the
    // armour or trim it sits on.
    box(0, 0, 160, 200, colours.background);
    // Series 4 and above share the default shape.
    switch (std::min<std::uint32_t>(series, 4)) {
    case 0:
        oval(40, 60, 80, 70, colours.armour);
        box(30, 125, 20, 30, colours.trim);
        box(110, 125, 20, 30, colours.trim);
        oval(66, 80, 28, 20, colours.eye);
        break;
    case 1:
        // The bar goes in before the torso, which then hides its middle and leaves the two ends as
        // shoulders.
        box(20, 50, 120, 24, colours.trim);
        box(45, 40, 70, 80, colours.armour);
        box(62, 14, 36, 28, colours.armour);
        box(68, 22, 24, 8, colours.eye);
        box(50, 120, 22, 50, colours.trim);
        box(88, 120, 22, 50, colours.trim);
        box(10, 74, 22, 50, colours.armour);
        box(128, 74, 22, 50, colours.armour);
        break;
    case 2:
        box(4, 60, 50, 14, colours.trim);
        box(106, 60, 50, 14, colours.trim);
        box(58, 40, 44, 90, colours.armour);
        oval(64, 14, 32, 32, colours.armour);
        box(70, 24, 20, 6, colours.eye);
        box(62, 130, 12, 44, colours.trim);
        box(86, 130, 12, 44, colours.trim);
        break;
    case 3:
        box(14, 120, 132, 40, colours.trim);
        box(30, 76, 100, 48, colours.armour);
        box(60, 40, 40, 40, colours.armour);
        box(96, 54, 56, 10, colours.trim);
        box(68, 50, 24, 8, colours.eye);
        break;
    default:
        oval(22, 36, 116, 110, colours.armour);
        oval(56, 12, 48, 40, colours.trim);
        oval(66, 22, 28, 16, colours.eye);
        box(36, 136, 34, 36, colours.trim);
        box(90, 136, 34, 36, colours.trim);
        // A stripe down the body, so it must follow the body's oval.
        box(74, 60, 12, 60, colours.trim);
        break;
    }
}

// Centres the digits near the lower edge, with sizes taken from the picture and minimums that keep
// them legible. The text may hold decimal digits only, because c - '0' is used as the digit.
void drawDigits(Picture& picture, int width, int height, const std::string& text, Colour colour) {
    const int digitWidth = std::max(4, width / 14);
    const int digitHeight = std::max(6, height / 9);
    const int gap = std::max(1, digitWidth / 3);
    // The last digit has no gap after it, hence the gap added back. For "77" at width 160 the
    // digit is 11 wide and the gap 3, so x = (160 - 28 + 3) / 2 = 67.
    int x = (width - static_cast<int>(text.size()) * (digitWidth + gap) + gap) / 2;
    const int y = height - digitHeight - std::max(2, height / 50);
    for (const char c : text) {
        picture.digit(x, y, digitWidth, digitHeight, c - '0', colour);
        x += digitWidth + gap;
    }
}

std::vector<std::uint8_t> mechPicture(int width, int height, std::uint32_t id, std::uint32_t series,
                                      std::uint32_t hue) {
    Picture picture(width, height);
    const Palette colours{colourAt(hue, 20, 90), colourAt(hue + 180, 90, 230), colourAt(hue + 90, 60, 200),
                          colourAt(hue + 30, 120, 255)};
    drawMech(picture, width, height, series, colours);
    // The picture shows the id without the zeros that the file name is padded with: 77 in
    // vexar077.
    drawDigits(picture, width, height, std::to_string(id), Colour{255, 255, 255});
    return picture.png();
}

} // namespace

std::string drawMechs(const std::filesystem::path& folder, const ArtArguments& idsAndSeries) {
    std::filesystem::create_directories(folder);
    const auto count = static_cast<std::uint32_t>(idsAndSeries.size());
    for (std::size_t place = 0; place < idsAndSeries.size(); ++place) {
        std::uint32_t id = 0;
        std::uint32_t series = 0;
        if (!parseNumberPair(idsAndSeries[place], id, series)) {
            return "not ID:SERIES: " + std::string(idsAndSeries[place]);
        }
        // Steps through the row five places at a time so that neighbours differ clearly. With 8
        // words, places 0, 1 and 2 give hues 0, 225 and 90. The count cannot be 0 here, as the
        // loop body runs only when there are words.
        const auto hue = static_cast<std::uint32_t>(place) * 5u % count * 360u / count;
        // The mech table names art ids in at least three digits ("vexar077").
        std::string digits = std::to_string(id);
        // The condition keeps the unsigned subtraction from wrapping for ids of more than three
        // digits.
        digits.insert(0, digits.size() < 3 ? 3 - digits.size() : 0, '0');
        const std::string base = "vexar" + digits;
        // The pictures are written in turn and the first failure skips the rest. All three hold
        // the bytes that Picture::png gives, whatever their extension.
        if (!writeFile(folder / (base + "_big.atf"), mechPicture(160, 200, id, series, hue)) ||
            !writeFile(folder / (base + "_cool.atf"), mechPicture(200, 210, id, series, hue)) ||
            !writeFile(folder / (base + "_small.png"), mechPicture(80, 100, id, series, hue))) {
            return "cannot write the pictures of " + base;
        }
    }
    return {};
}

} // namespace vexar::tools
