#include "uis/activity/GameWeekday.h"

#include "platform/time/Clock.h"

#include <cmath>

namespace vexar {
namespace {

constexpr double HOUR_SECONDS = 3600;
constexpr double DAY_SECONDS = 86400;
constexpr double WINTER_HOURS_BEHIND = 5;
constexpr double SUMMER_HOURS_BEHIND = 4;
// The western game day begins at this hour of the shifted clock.
constexpr double DAY_TURN_HOUR = 5;
constexpr std::int32_t SUNDAY = 7;
// Far past any server clock; beyond it a day number would not fit.
constexpr double LAST_SECONDS = 1e12;

bool western(std::string_view language) { return language == "en" || language == "de" || language == "es"; }

} // namespace

std::int32_t GameWeekday::ofDayNumber(std::int64_t day) {
    // 1970-01-01 was a Thursday (4); the remainder is kept positive for days before it.
    const std::int64_t fromMonday = ((day + 3) % 7 + 7) % 7;
    return static_cast<std::int32_t>(fromMonday) + 1;
}

std::int32_t GameWeekday::of(double serverSeconds, std::string_view language, bool summer,
                             const platform::WallClock& clock) {
    if (!std::isfinite(serverSeconds) || std::fabs(serverSeconds) > LAST_SECONDS) {
        return SUNDAY;
    }
    if (western(language)) {
        const double shifted = serverSeconds - (summer ? SUMMER_HOURS_BEHIND : WINTER_HOURS_BEHIND) * HOUR_SECONDS;
        // Before 05:00 of the shifted clock the game is still on the day before.
        const double gameDay = std::floor((shifted - DAY_TURN_HOUR * HOUR_SECONDS) / DAY_SECONDS);
        return ofDayNumber(static_cast<std::int64_t>(gameDay));
    }
    const double local = serverSeconds + clock.utcOffsetMinutes(serverSeconds) * 60.0;
    return ofDayNumber(static_cast<std::int64_t>(std::floor(local / DAY_SECONDS)));
}

} // namespace vexar
