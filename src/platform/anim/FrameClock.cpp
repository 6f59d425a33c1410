/*
 * Measures each frame's seconds and serves enterFrame listeners before the juggler, so an
 * animation they add already advances in the same tick.
 */
#include "platform/anim/FrameClock.h"

namespace platform {

FrameClock::FrameClock(const MonotonicClock& clock) : m_clock(clock), m_lastMs(clock.nowMs()) {}

void FrameClock::tick() {
    const std::int64_t now = m_clock.nowMs();
    const double seconds = now > m_lastMs ? static_cast<double>(now - m_lastMs) / 1000.0 : 0.0;
    m_lastMs = now;
    enterFrame.dispatch(seconds);
    m_juggler.advanceTime(seconds);
}

} // namespace platform
