// The time left of a dated activity, as its panels write it when they are filled: the whole hours
// to the end, cut toward zero (so an end less than an hour past still counts as 0 hours), as
// "$1 Day(s) $2 Hour(s)"; "Alread Finished" once that count is below 0.
#pragma once

#include <string>

namespace vexar {

class ActivityCountdown {
public:
    ActivityCountdown() = delete;

    // The end in milliseconds, the server time in seconds. An unknown end (NaN) counts as over.
    static std::string text(double overtimeMs, double serverTime);
};

} // namespace vexar
