// Turns readings of the monotonic clock into display frames: each tick raises the enter-frame
// signal with the seconds since the previous tick, then advances the juggler by them. The frame
// loop calls tick() once per frame; tests drive it with a ManualClock.
#pragma once

#include "platform/anim/Juggler.h"
#include "platform/signal/Signal.h"
#include "platform/time/Clock.h"

#include <cstdint>

namespace platform {

class FrameClock {
public:
    // The first tick measures from the moment of construction.
    explicit FrameClock(const MonotonicClock& clock);
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;

    void tick();

    Juggler& juggler() { return m_juggler; }
    Signal<double> enterFrame{"enterFrame"};

private:
    const MonotonicClock& m_clock;
    std::int64_t m_lastMs;
    Juggler m_juggler;
};

} // namespace platform
