// The clock the movie clips of one layout library run on: the juggler that drives them and the
// library's frame rate. Every clip of the library reads the rate on each frame, so a change
// (the fight's double speed) takes effect at once, also for clips that are playing.
#pragma once

#include "platform/anim/Juggler.h"

namespace platform {

class ClipClock {
public:
    // The juggler must outlive the clock and its clips.
    ClipClock(Juggler& juggler, double framesPerSecond);

    Juggler& juggler() const { return m_juggler; }
    double framesPerSecond() const { return m_framesPerSecond; }
    // 1 / framesPerSecond(), kept with the rate.
    double frameSeconds() const { return m_frameSeconds; }
    // A rate that is not a positive finite number is refused with a warning.
    void setFramesPerSecond(double framesPerSecond);

private:
    Juggler& m_juggler;
    double m_framesPerSecond = 24.0;
    double m_frameSeconds = 1.0 / 24.0;
};

} // namespace platform
