/*
 * Draws one skill icon per id: two discs in opposite hues, a white cross over them and the id
 * along the bottom. A word that is no number ends the run with an error, and the icons written
 * before it remain.
 */
#include "ArtKinds.h"

#include "picture/Picture.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace vexar::tools {

namespace {

constexpr int SIZE = 96;

Picture iconOf(std::uint32_t id, std::uint32_t hue) {
    Picture picture(SIZE, SIZE);
    picture.fill(0, 0, SIZE, SIZE, colourAt(hue, 20, 70));
    picture.ellipse(14, 8, 68, 68, colourAt(hue, 90, 250));
    picture.ellipse(30, 24, 36, 36, colourAt(hue + 180, 120, 255));
    picture.fill(44, 4, 8, 76, Colour{255, 255, 255});
    picture.fill(10, 38, 76, 8, Colour{255, 255, 255});
    // The digits come from the parsed number, while the file name uses the word as it was given.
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

std::string drawSkillIcons(const std::filesystem::path& folder, const ArtArguments& ids) {
    std::filesystem::create_directories(folder);
    const auto count = static_cast<std::uint32_t>(ids.size());
    for (std::size_t place = 0; place < ids.size(); ++place) {
        std::uint32_t id = 0;
        if (!parseNumber(ids[place], id)) {
            return "not a skill id: " + std::string(ids[place]);
        }
        const auto file = folder / ("skill" + std::string(ids[place]) + ".png");
        // The hues go round the wheel in row order: with 8 ids each icon is 45 degrees on from the
        // last. The product is formed before the division, so the steps stay even when 360 is no
        // multiple of the count.
        if (!writeFile(file, iconOf(id, static_cast<std::uint32_t>(place) * 360u / count).png())) {
            return "cannot write " + file.string();
        }
    }
    return {};
}

} // namespace vexar::tools
