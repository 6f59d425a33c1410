/*
 * Converts between day counts and dates by arithmetic on 400-year eras of 146097 days. Years are
 * counted from 1 March, so that a leap day falls at the end of its year.
 */
#include "platform/time/CivilDate.h"

namespace platform {

CivilDate civilFromDays(std::int64_t days) {
    // Moves day 0 from 1970-01-01 to 0000-03-01. Day 0 thus becomes 719468: era 4, year 369 of the
    // era, day 306 of that year, which is 1 January 1970.
    days += 719468;
    // Division cuts toward zero, so negative days are shifted first to round down.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const std::int64_t month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), static_cast<std::int32_t>(month),
            static_cast<std::int32_t>(day)};
}

std::int64_t daysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day) {
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // March is month 0 here; for April (153 * 1 + 2) / 5 gives the 31 days before it.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

} // namespace platform
