// The clocks of the program, injectable so that tests drive time by hand.
// MonotonicClock: milliseconds since the program started; never goes back.
// WallClock: Unix time in seconds and the local time zone's offset.
#pragma once

#include <cstdint>

namespace platform {

class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual std::int64_t nowMs() const = 0;
};

class WallClock {
public:
    virtual ~WallClock() = default;
    // Seconds since 1970-01-01 UTC, with the fraction.
    virtual double nowSeconds() const = 0;
    // Minutes east of UTC of the local zone at the given Unix time (summer time included).
    virtual std::int32_t utcOffsetMinutes(double unixSeconds) const = 0;
};

class SystemMonotonicClock final : public MonotonicClock {
public:
    SystemMonotonicClock();
    std::int64_t nowMs() const override;

private:
    std::int64_t m_startNs;
};

class SystemWallClock final : public WallClock {
public:
    double nowSeconds() const override;
    std::int32_t utcOffsetMinutes(double unixSeconds) const override;
};

// A monotonic clock that moves only when told to.
class ManualClock final : public MonotonicClock {
public:
    explicit ManualClock(std::int64_t startMs = 0) : m_nowMs(startMs) {}
    std::int64_t nowMs() const override { return m_nowMs; }
    void advance(std::int64_t ms) { m_nowMs += ms; }

private:
    std::int64_t m_nowMs;
};

// A wall clock set by hand, with a fixed zone offset.
class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(double unixSeconds = 0, std::int32_t offsetMinutes = 0)
        : m_seconds(unixSeconds), m_offsetMinutes(offsetMinutes) {}
    double nowSeconds() const override { return m_seconds; }
    std::int32_t utcOffsetMinutes(double) const override { return m_offsetMinutes; }
    void set(double unixSeconds) { m_seconds = unixSeconds; }
    void advance(double seconds) { m_seconds += seconds; }
    void setOffsetMinutes(std::int32_t minutes) { m_offsetMinutes = minutes; }

private:
    double m_seconds;
    std::int32_t m_offsetMinutes;
};

} // namespace platform
