/*
 * Keeps a frame rate and its reciprocal in step, changing both or neither.
 */
#include "platform/display/ClipClock.h"

#include "platform/log/Log.h"

#include <cmath>
#include <string>

namespace platform {

ClipClock::ClipClock(Juggler& juggler, double framesPerSecond) : m_juggler(juggler) {
    // Goes through the same check as later changes, so a refused starting rate leaves the default
    // of 24.
    setFramesPerSecond(framesPerSecond);
}

void ClipClock::setFramesPerSecond(double framesPerSecond) {
    if (!std::isfinite(framesPerSecond) || framesPerSecond <= 0.0) {
        logWarning("clip clock: refused a frame rate of " + std::to_string(framesPerSecond) + "; keeping " +
                   std::to_string(m_framesPerSecond));
        return;
    }
    m_framesPerSecond = framesPerSecond;
    m_frameSeconds = 1.0 / framesPerSecond;
}

} // namespace platform
