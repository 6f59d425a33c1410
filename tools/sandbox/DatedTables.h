// The sample tables whose rows hold dates (the top-up tiers and red packets, the casino, the
// new-server activities and the shop's limited goods) and the server list (the day each zone's
// new-server activities end) are written as of one sample day; the content server moves every
// date in them by whole days to the day the sandbox starts, so the sample world's offers stand as
// open, and as near their ends, on any day as on the sample day.
#pragma once

#include <array>
#include <chrono>
#include <ctime>
#include <string>
#include <string_view>

namespace vexar::sandbox {

class DatedTables final {
public:
    DatedTables() = delete;

    // The loaders of the tables whose dates move.
    static constexpr std::array<std::string_view, 4> LOADERS = {"activityconf", "casinoconf", "payawardconf",
                                                                "shopconf"};
    // The day the sample tables' dates are written for.
    static constexpr std::chrono::year_month_day SAMPLE_DAY{std::chrono::year(2026), std::chrono::December,
                                                            std::chrono::day(27)};

    static bool isDated(std::string_view loader);
    // The UTC calendar day of a moment.
    static std::chrono::sys_days dayOf(std::time_t moment);
    // The table's XML with every attribute that holds a date ("2027-1-31", or with the time of
    // day: "2027-1-31-23-59-59") moved by the days from the sample day to the given day, the
    // time of day kept, written as it was: with numbers of two digits when it had a leading zero
    // ("2030-07-01"), else each as short as it is; nothing else changes. Empty when the text is
    // not XML.
    static std::string movedTo(std::chrono::sys_days day, std::string_view xml);
};

} // namespace vexar::sandbox
