/*
 * Turns an activity's over time into the end date shown to the player. The text is parsed into a
 * day, moved as Unix seconds, and turned back into a calendar date before it is written in the
 * edition's order. Doing the shift in seconds lets month and year ends come out right without
 * special cases.
 */
#include "uis/task/NewServerActDate.h"

#include "platform/time/CivilDate.h"

#include <charconv>
#include <cmath>
#include <ctime>
#include <vector>

namespace vexar {
namespace {

constexpr std::int64_t SECONDS_PER_DAY = 86400;
constexpr std::int64_t WESTERN_HOURS_BEHIND_UTC = 5;

struct Day {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
};

// Reads up to three numbers parted by '-'; each piece must be a number to its last character.
// "2015-06-30-12" gives 2015, 6, 30 and the rest is never read, while "2015-6", "2015--30" and
// "2015-6-30 12:00" give none.
std::optional<Day> dayOf(std::string_view overTime) {
    std::vector<std::int32_t> numbers;
    std::size_t start = 0;
    while (numbers.size() < 3) {
        const std::size_t cut = overTime.find('-', start);
        const std::string_view piece = overTime.substr(start, cut == std::string_view::npos ? cut : cut - start);
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) {
            return std::nullopt;
        }
        numbers.push_back(value);
        if (cut == std::string_view::npos) {
            break;
        }
        start = cut + 1;
    }
    if (numbers.size() < 3 || numbers[1] < 1 || numbers[1] > 12 || numbers[2] < 1 || numbers[2] > 31) {
        return std::nullopt;
    }
    return Day{numbers[0], numbers[1], numbers[2]};
}

// Rounds down where plain division rounds towards zero: -1 by 86400 gives -1, not 0, so times
// before 1970 fall on the right day.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

bool isWestern(std::string_view language) { return language == "en" || language == "de" || language == "es"; }

std::string textOf(const platform::CivilDate& day, std::string_view language) {
    const auto number = [](std::int64_t value) { return std::to_string(value); };
    if (language == "cn_s" || language == "cn_t") {
        return number(day.year) + "-" + number(day.month) + "-" + number(day.day);
    }
    return number(day.day) + "-" + number(day.month) + "-" + number(day.year);
}

} // namespace

std::optional<std::string> NewServerActDate::endDate(std::string_view overTime, std::string_view language,
                                                     std::int32_t offsetMinutes) {
    const auto day = dayOf(overTime);
    if (!day) {
        return std::nullopt;
    }
    const std::int64_t offset = static_cast<std::int64_t>(offsetMinutes) * 60;
    // The device's midnight that starts the day, as a Unix time.
    std::int64_t end = platform::daysFromCivil(day->year, day->month, day->day) * SECONDS_PER_DAY - offset;
    end -= SECONDS_PER_DAY;
    // Elsewhere the offset taken off above is added back below and cancels, so "2015-3-1" shows 28
    // February in any zone. Here it counts once more, less 5 hours: at offset 480 the time lies 3
    // hours into the day before the over date, at offset 0 it lies 5 hours ahead of that day and
    // shows one date earlier.
    if (isWestern(language)) {
        end += offset - WESTERN_HOURS_BEHIND_UTC * 3600;
    }
    const platform::CivilDate shown = platform::civilFromDays(floorDiv(end + offset, SECONDS_PER_DAY));
    return textOf(shown, language);
}

std::optional<std::string> NewServerActDate::endDate(std::string_view overTime, std::string_view language) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // tm_gmtoff is in seconds, hence the division; if the local time cannot be read, the device
    // counts as being on UTC.
    const std::int32_t offset = localtime_r(&now, &local) ? static_cast<std::int32_t>(local.tm_gmtoff / 60) : 0;
    return endDate(overTime, language, offset);
}

} // namespace vexar
