// The game's weekday, 1 (Monday) to 7 (Sunday), by which the daily battles open. The western
// editions ("en", "de", "es") keep the game's day on a clock 5 hours behind UTC (4 in summer)
// that turns at 05:00; the other editions take the device's own weekday of the moment.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {
class WallClock;
}

namespace vexar {

class GameWeekday {
public:
    GameWeekday() = delete;

    // The weekday of the server time in seconds; 7 for a time that is not a number or
    // lies past any clock.
    static std::int32_t of(double serverSeconds, std::string_view language, bool summer,
                           const platform::WallClock& clock);
    // The weekday of the day that the Unix day number names (day 0 was a Thursday).
    static std::int32_t ofDayNumber(std::int64_t day);
};

} // namespace vexar
