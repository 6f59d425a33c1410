/*
 * Works out what a mine yields from the holder's start time, the double-output windows and the
 * viewer's level. amount() builds on countedMinutes(), which builds on heldSeconds(), and
 * fractions are dropped at each stage. The times are in seconds and have to come from the same
 * clock.
 */
#include "models/vo/MineVO.h"

#include <algorithm>
#include <cmath>

namespace vexar {
namespace {

// Truncates towards zero into a 64-bit count; what is not a finite number counts as 0.
std::int64_t whole(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    // Just under the 64-bit maximum of about 9.22e18, so the cast stays defined.
    constexpr double limit = 9.0e18;
    return static_cast<std::int64_t>(std::clamp(std::trunc(value), -limit, limit));
}

} // namespace

bool MineVO::doubleAt(const std::vector<std::int32_t>& endTimes, double now) {
    return !endTimes.empty() && now < static_cast<double>(endTimes.back());
}

bool MineVO::expireDouble(double now) {
    if (!bDouble || (!arrDBEndTime.empty() && static_cast<double>(arrDBEndTime.back()) > now)) {
        return false;
    }
    bDouble = false;
    return true;
}

std::int64_t MineVO::hourlyYield(std::int32_t viewerLevel) const {
    const double multiplier = isGold() ? 1 : levelParam(viewerLevel);
    return whole(yieldPerMinute() * 60 * multiplier * (bDouble ? 2 : 1));
}

std::int64_t MineVO::heldSeconds(double now) const { return whole(now - ownerTime); }

std::int64_t MineVO::countedMinutes(double now) const {
    const std::int64_t held = heldSeconds(now);
    std::int64_t bonus = 0;
    for (const std::int32_t end : arrDBEndTime) {
        // Cuts the window to the time the mine was held; one not yet begun comes out negative and
        // is skipped. Held since 1000 with a window ending at 5000, at 4000 both held and bonus
        // are 3000, giving 100 minutes.
        const double from = std::max(ownerTime, static_cast<double>(end) - DOUBLE_SECONDS);
        const std::int64_t inside = whole(std::min(now, static_cast<double>(end)) - from);
        if (inside > 0) {
            bonus += inside;
        }
    }
    return (held + bonus) / 60;
}

std::int64_t MineVO::amount(double now, std::int32_t viewerLevel) const {
    if (ownerDBID == 0) {
        return 0;
    }
    const double multiplier = isGold() ? 1 : levelParam(viewerLevel);
    // bDouble plays no part here, because countedMinutes() has already counted the double windows
    // twice.
    const double gathered = yieldPerMinute() * multiplier * static_cast<double>(countedMinutes(now));
    return whole(bSelf ? gathered : gathered * ROB_SHARE);
}

} // namespace vexar
