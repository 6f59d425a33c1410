/*
 * Turns the gap between an end in milliseconds and a clock in seconds into days and hours.
 */
#include "uis/activity/ActivityCountdown.h"

#include "global/GlobalString.h"
#include "platform/num/Number.h"

#include <cmath>

namespace vexar {
namespace {

constexpr double SECONDS_AN_HOUR = 3600;
constexpr std::int32_t HOURS_A_DAY = 24;

} // namespace

std::string ActivityCountdown::text(double overtimeMs, double serverTime) {
    // An end of 180000000 ms at server time 0 leaves 180000 s, or 50 hours, written as 2 days and
    // 2 hours.
    const double hoursLeft = std::trunc((overtimeMs / 1000 - serverTime) / SECONDS_AN_HOUR);
    // Negated so that NaN, which fails the comparison, also counts as finished.
    if (!(hoursLeft >= 0)) {
        return GlobalString::FINISH;
    }
    const std::int32_t hours = platform::num::toInt32(hoursLeft);
    return GlobalString::generateString(GlobalString::COUNT_DAY_HOUR, hours / HOURS_A_DAY, hours % HOURS_A_DAY);
}

} // namespace vexar
