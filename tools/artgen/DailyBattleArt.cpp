#include "ArtKinds.h"

#include "picture/Picture.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace vexar::tools {

namespace {

constexpr int SIZE = 100;
// The first half of the battles are of kind 1 (warm), the rest of kind 2 (cool).
constexpr int PIP_COLUMNS = 6;

// Each battle its own colour, a gold rim, the id as pips and a band that tells the Chinese
// editions' picture (dark) from the others' (light).
Picture battlePicture(int battle, int count, bool english) {
    const bool warm = battle <= count / 2;
    const int step = (battle - 1) % PIP_COLUMNS;
    const Colour base = warm ? Colour{static_cast<std::uint8_t>(200 - 20 * step),
                                      static_cast<std::uint8_t>(90 + 15 * step), 40}
                             : Colour{40, static_cast<std::uint8_t>(100 + 15 * step),
                                      static_cast<std::uint8_t>(210 - 20 * step)};
    const Colour band = english ? Colour{240, 240, 240} : Colour{30, 30, 30};
    Picture picture(SIZE, SIZE);
    picture.fill(0, 0, SIZE, SIZE, Colour{255, 215, 0});
    picture.fill(4, 4, SIZE - 8, SIZE - 8, base);
    picture.fill(4, 80, SIZE - 8, 10, band);
    for (int pip = 0; pip < battle && pip < 2 * PIP_COLUMNS; ++pip) {
        picture.fill(10 + pip % PIP_COLUMNS * 14, 12 + pip / PIP_COLUMNS * 14, 10, 10, Colour{255, 255, 255});
    }
    return picture;
}

} // namespace

std::string drawDailyBattles(const std::filesystem::path& folder, const ArtArguments& count) {
    std::uint32_t battles = 0;
    if (count.size() != 1 || !parseNumber(count[0], battles) || battles == 0 || battles > 2 * PIP_COLUMNS) {
        return "the daily battles take their count, 1 to 12";
    }
    std::filesystem::create_directories(folder);
    const int total = static_cast<int>(battles);
    for (int battle = 1; battle <= total; ++battle) {
        for (const bool english : {false, true}) {
            const auto file =
                folder / ("dailybattle_" + std::to_string(battle) + (english ? "_en" : "") + ".png");
            if (!writeFile(file, battlePicture(battle, total, english).png())) {
                return "cannot write " + file.string();
            }
        }
    }
    return {};
}

} // namespace vexar::tools
