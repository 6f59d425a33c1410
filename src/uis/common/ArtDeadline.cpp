/*
 * Turns the frames a clip has left into a delayed call on its juggler, guarded by a shared token
 * that stands for the current wait. Dropping the token, by cancel, a new wait or destruction,
 * makes the pending call do nothing.
 */
#include "uis/common/ArtDeadline.h"

#include "platform/anim/Juggler.h"
#include "platform/display/MovieClip.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace vexar {
namespace {

// The seconds the rest of the clip lasts at the slower of its rate and the slowest rate.
double remainingSeconds(const platform::MovieClip& clip, double slowestRate) {
    // With 30 frames, the clip on frame 10, a clock rate of 30 and a slowest rate of 20, this is
    // 20 / 20 = 1 second, so the deadline falls after 1.5.
    const int frames = std::max(0, clip.totalFrames() - clip.currentFrame());
    const double rate = std::min(clip.clock()->framesPerSecond(), slowestRate);
    return rate > 0 ? frames / rate : 0.0;
}

} // namespace

void ArtDeadline::arm(platform::Juggler& juggler, double seconds, std::string missing,
                      std::function<void()> onExpired) {
    m_armed = std::make_shared<bool>(true);
    juggler.delayCall(
        [this, armed = std::weak_ptr<bool>(m_armed), missing = std::move(missing),
         onExpired = std::move(onExpired)] {
            // Checked before any member is touched, because the object may already be gone when
            // the token is.
            if (!armed.lock()) {
                return;
            }
            // Cleared before the function runs, so a new wait armed inside it stays armed.
            m_armed.reset();
            platform::logWarning(missing + " did not come; going on without it");
            onExpired();
        },
        std::max(0.0, seconds) + MARGIN_SECONDS);
}

void ArtDeadline::armForClip(const platform::MovieClip& clip, double slowestRate, std::string missing,
                             std::function<void()> onExpired) {
    arm(clip.clock()->juggler(), remainingSeconds(clip, slowestRate), std::move(missing),
        std::move(onExpired));
}

} // namespace vexar
