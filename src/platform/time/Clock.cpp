/*
 * Reads the system's clocks: elapsed time from the steady clock, which setting the system time
 * does not affect, and the date from the system clock.
 */
#include "platform/time/Clock.h"

#include <chrono>
#include <ctime>

namespace platform {
namespace {

std::int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

SystemMonotonicClock::SystemMonotonicClock() : m_startNs(steadyNs()) {}

// The subtraction is done in nanoseconds, so just the final result is cut to whole milliseconds.
std::int64_t SystemMonotonicClock::nowMs() const { return (steadyNs() - m_startNs) / 1'000'000; }

double SystemWallClock::nowSeconds() const {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(since).count();
}

std::int32_t SystemWallClock::utcOffsetMinutes(double unixSeconds) const {
    const std::time_t at = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // The offset is looked up for the given moment, so it follows summer time; tm_gmtoff is in
    // seconds.
    localtime_r(&at, &local);
    return static_cast<std::int32_t>(local.tm_gmtoff / 60);
}

} // namespace platform
