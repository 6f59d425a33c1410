// Dates of the proleptic Gregorian calendar and the days from 1970-01-01 that count them, both
// ways (H. Hinnant's algorithms), for texts of dates computed without the C library's zone.
#pragma once

#include <cstdint>

namespace platform {

struct CivilDate {
    std::int64_t year = 1970;
    std::int32_t month = 1;
    std::int32_t day = 1;
};

CivilDate civilFromDays(std::int64_t days);
// Days past the month's end count on into the months after it.
std::int64_t daysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day);

} // namespace platform
