// The end-date text of a new-server activity: the day before its over time ("year-month-day",
// further numbers ignored), "year-month-day" in the Chinese editions and "day-month-year" in the
// others, numbers without leading zeros. The western editions move the end onto the servers'
// clock, 5 hours behind UTC, from the device's own zone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vexar {

class NewServerActDate {
public:
    NewServerActDate() = delete;

    // offsetMinutes: the device's offset east of UTC, taken as that of the day and of now alike;
    // none for a time that is no date.
    static std::optional<std::string> endDate(std::string_view overTime, std::string_view language,
                                              std::int32_t offsetMinutes);
    // The same on the device's own clock.
    static std::optional<std::string> endDate(std::string_view overTime, std::string_view language);
};

} // namespace vexar
