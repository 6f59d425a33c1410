/*
 * Draws one pilot portrait per id, a helmeted bust with the id beneath it. drawPortraits picks
 * each hue from the id's place in the row, and portraitOf derives the suit and visor from that
 * hue, so changing the row can recolour portraits whose ids stay the same.
 */
#include "ArtKinds.h"

#include "picture/Picture.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace vexar::tools {

namespace {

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
    // Covers the lower part of the suit again, which leaves a plain strip for the digits.
    picture.fill(0, 80, SIZE, 24, background);
    const std::string text = std::to_string(id);
    const int width = 12;
    const int gap = 4;
    // For "12" this is (104 - 32 + 4) / 2 = 38, which leaves 38 pixels free on both sides.
    int x = (SIZE - static_cast<int>(text.size()) * (width + gap) + gap) / 2;
    for (const char c : text) {
        picture.digit(x, 82, width, 18, c - '0', digits);
        x += width + gap;
    }
    return picture;
}

} // namespace

std::string drawPortraits(const std::filesystem::path& folder, const ArtArguments& ids) {
    std::filesystem::create_directories(folder);
    const auto count = static_cast<std::uint32_t>(ids.size());
    for (std::size_t place = 0; place < ids.size(); ++place) {
        std::uint32_t id = 0;
        if (!parseNumber(ids[place], id)) {
            return "not a pilot id: " + std::string(ids[place]);
        }
        // With 10 ids, places 0 to 3 become 0, 7, 4 and 1, so hues 0, 252, 144 and 36.
        const auto spread = static_cast<std::uint32_t>(place) * 7u % count;
        const auto file = folder / ("pilot" + std::string(ids[place]) + ".png");
        if (!writeFile(file, portraitOf(id, spread * 360u / count).png())) {
            return "cannot write " + file.string();
        }
    }
    return {};
}

} // namespace vexar::tools
