/*
 * Subtracts and checks the range in double and converts last, since casting a double that does not
 * fit to an integer is undefined behaviour.
 */
#include "common/GuildWarClock.h"

#include <cmath>
#include <limits>

namespace vexar {

std::int32_t GuildWarClock::secondsUntil(double then, double now) {
    // A difference of 2.9 becomes 2 and -2.9 becomes -2.
    const double left = std::trunc(then - now);
    // Tested first because NaN fails both range comparisons and would reach the cast.
    if (std::isnan(left)) {
        return 0;
    }
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    if (left <= lowest) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (left >= highest) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(left);
}

} // namespace vexar
