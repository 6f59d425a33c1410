/*
 * Turns hit points into bar frames and percentages, and buff values into text, keeping no state
 * between calls. A maximum or total of 0 or less gives 0 instead of a division by zero.
 */
#include "uis/guildwar/WarMapBars.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vexar {
namespace {

constexpr std::int32_t FULL_PERCENT = 100;

std::int32_t clampFrame(long long frame) {
    return static_cast<std::int32_t>(std::clamp<long long>(frame, 0, WarMapBars::BAR_FRAMES));
}

} // namespace

std::int32_t WarMapBars::shipFrame(std::int32_t hp, std::int32_t maxHp) {
    if (maxHp <= 0) {
        return 0;
    }
    const double share = std::min(static_cast<double>(hp) / maxHp, 1.0);
    // Rounds to the nearest frame, and the clamp lifts negative hit points to frame 0.
    return clampFrame(std::llround(share * BAR_FRAMES));
}

std::int32_t WarMapBars::shipPercent(std::int32_t hp, std::int32_t maxHp) {
    if (maxHp <= 0) {
        return 0;
    }
    // Cut off, not rounded: 999 of 1000 shows 99, so 100 appears only at full hit points.
    const double percent = std::trunc(static_cast<double>(hp) / maxHp * FULL_PERCENT);
    return static_cast<std::int32_t>(std::clamp(percent, 0.0, static_cast<double>(FULL_PERCENT)));
}

std::int32_t WarMapBars::troopFrame(double hp, double total) {
    // Written as a negation so that NaN is caught too.
    if (!(total > 0)) {
        return 0;
    }
    return clampFrame(std::llround(std::max(hp, 0.0) / total * BAR_FRAMES));
}

// 1250 gives "12.5%" and 1205 gives "12.05%". For -50 the whole part is 0 and loses the sign, so
// it is added by hand: "-0.5%".
std::string WarMapBars::buffText(std::int32_t buff) {
    const std::int32_t whole = buff / FULL_PERCENT;
    std::int32_t rest = std::abs(buff % FULL_PERCENT);
    std::string text = (buff < 0 && whole == 0 ? "-" : "") + std::to_string(whole);
    if (rest != 0) {
        std::string decimals = (rest < 10 ? "0" : "") + std::to_string(rest);
        while (!decimals.empty() && decimals.back() == '0') {
            decimals.pop_back();
        }
        text += "." + decimals;
    }
    return text + "%";
}

} // namespace vexar
