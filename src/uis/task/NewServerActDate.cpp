#include "uis/task/NewServerActDate.h"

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

// Days since 1970-01-01 of a civil date, and back (H. Hinnant's algorithms).
std::int64_t daysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

Day civilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp + (mp < 10 ? 3 : -9);
    return Day{static_cast<std::int32_t>(yoe + era * 400 + (m <= 2)), static_cast<std::int32_t>(m),
               static_cast<std::int32_t>(d)};
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

bool isWestern(std::string_view language) { return language == "en" || language == "de" || language == "es"; }

std::string textOf(const Day& day, std::string_view language) {
    const auto number = [](std::int32_t value) { return std::to_string(value); };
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
    std::int64_t end = daysFromCivil(day->year, day->month, day->day) * SECONDS_PER_DAY - offset;
    end -= SECONDS_PER_DAY;
    if (isWestern(language)) {
        end += offset - WESTERN_HOURS_BEHIND_UTC * 3600;
    }
    const Day shown = civilFromDays(floorDiv(end + offset, SECONDS_PER_DAY));
    return textOf(shown, language);
}

std::optional<std::string> NewServerActDate::endDate(std::string_view overTime, std::string_view language) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    const std::int32_t offset = localtime_r(&now, &local) ? static_cast<std::int32_t>(local.tm_gmtoff / 60) : 0;
    return endDate(overTime, language, offset);
}

} // namespace vexar
