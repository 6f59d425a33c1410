// The arithmetic of the guild war map's bars and road badges: the frame and percent a ship's
// hit points draw, the troop bar's frame, and a road buff as its badge writes it.
#pragma once

#include <cstdint>
#include <string>

namespace vexar {

class WarMapBars {
public:
    WarMapBars() = delete;

    static constexpr std::int32_t BAR_FRAMES = 10;

    // The frame and percent of a ship bar: r = hp / max, frame round(min(r, 1) x 10), percent
    // the whole part of r x 100 held to 0..100; a maximum of 0 or less draws frame 0 and 0 %.
    static std::int32_t shipFrame(std::int32_t hp, std::int32_t maxHp);
    static std::int32_t shipPercent(std::int32_t hp, std::int32_t maxHp);
    // The troop bar's frame for the hit points summed (at least 0) against the total; 0 for no total.
    static std::int32_t troopFrame(double hp, double total);
    // A road buff in hundredths of a percent as the badge shows it: 500 "5%", 250 "2.5%".
    static std::string buffText(std::int32_t buff);
};

} // namespace vexar
