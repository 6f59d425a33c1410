/*
 * Formats samples as text for the soak's output: a header and rows that share one column layout,
 * and closing lines drawn from the whole run. It prints nothing itself; the caller gets strings
 * without a newline.
 */
#include "soak/SoakTable.h"

#include <algorithm>
#include <cstdio>

namespace vexar::soak {
namespace {

// Every column is a right-aligned string, so numbers are turned into text first and the header can
// use the same format. A value wider than its column is not cut but pushes the rest of the row to
// the right.
constexpr const char* ROW_FORMAT = "%8s %9s %10s %5s %9s %6s %7s %7s";

// Values go straight to snprintf, so each must match its place in the format, and a std::string
// must be passed as c_str(). Text beyond 159 characters is cut off.
template <typename... Values> std::string formatted(const char* format, Values... values) {
    char line[160] = {};
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

std::string number(double value, int decimals) {
    return formatted("%.*f", decimals, value);
}

// The first entry follows no disconnect: 3 entries give 2 new logins. The test keeps 0 from
// wrapping round to 4294967295.
std::uint32_t newLogins(const SoakSample& sample) {
    return sample.gameEntries > 0 ? sample.gameEntries - 1 : 0;
}

} // namespace

std::string SoakTable::header() {
    return formatted(ROW_FORMAT, "wall s", "client s", "RSS KiB", "fds", "frames", "pings", "forced",
                     "logins");
}

std::string SoakTable::row(const SoakSample& sample) {
    return formatted(ROW_FORMAT, number(sample.wallSeconds, 0).c_str(),
                     number(sample.clientSeconds, 0).c_str(), std::to_string(sample.residentKiB).c_str(),
                     std::to_string(sample.openDescriptors).c_str(), std::to_string(sample.frames).c_str(),
                     std::to_string(sample.pings).c_str(), std::to_string(sample.forcedDisconnects).c_str(),
                     std::to_string(sample.gameEntries).c_str());
}

// The counts are running totals, so the last sample alone gives those of the run. The early return
// matters, as front(), back() and the maxima need at least one sample.
std::vector<std::string> SoakTable::figures(std::span<const SoakSample> samples) {
    if (samples.empty()) {
        return {};
    }
    const SoakSample& first = samples.front();
    const SoakSample& last = samples.back();
    const auto byResident = [](const SoakSample& a, const SoakSample& b) {
        return a.residentKiB < b.residentKiB;
    };
    const auto byDescriptors = [](const SoakSample& a, const SoakSample& b) {
        return a.openDescriptors < b.openDescriptors;
    };
    // max_element gives the first of equal maxima, so the peak's time is when it was first
    // reached: 100, 300, 300 KiB at 0, 5 and 10 s report 300 at 5 s. Samples from the warm-up
    // count here as well.
    const SoakSample& peak = *std::max_element(samples.begin(), samples.end(), byResident);
    const SoakSample& mostOpen = *std::max_element(samples.begin(), samples.end(), byDescriptors);
    return {
        formatted("ran %.0f s on the wall clock, %.0f s on the client's", last.wallSeconds,
                  last.clientSeconds),
        formatted("resident: %lld KiB at the start, %lld KiB at the end, peak %lld KiB at %.0f s",
                  static_cast<long long>(first.residentKiB), static_cast<long long>(last.residentKiB),
                  static_cast<long long>(peak.residentKiB), peak.wallSeconds),
        formatted("descriptors: %d at the start, %d at the end, at most %d", first.openDescriptors,
                  last.openDescriptors, mostOpen.openDescriptors),
        formatted("frames handled: %llu; pings: %llu; forced disconnects: %u; logins: %u, of them %u after a "
                  "disconnect",
                  static_cast<unsigned long long>(last.frames), static_cast<unsigned long long>(last.pings),
                  last.forcedDisconnects, last.gameEntries, newLogins(last)),
    };
}

} // namespace vexar::soak
