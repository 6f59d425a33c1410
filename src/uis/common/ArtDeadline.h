// A wait for a signal of the art (a clip's end, a frame event) that missing or broken art may
// never send. Armed with the time the art should take, it calls its function once that time and
// a margin have passed, as if the signal had come, and logs one warning naming what did not
// come; the signal's own handler cancels it first. It runs on the frame clock it is given (the
// clip's own), so a manual clock drives it in tests. The fight's unit and attack layers and the
// fight's head-up display wait this way.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Juggler;
class MovieClip;
} // namespace platform

namespace vexar {

class ArtDeadline {
public:
    // Added to the time the art should take, so art that ends on time always beats its deadline.
    static constexpr double MARGIN_SECONDS = 0.5;

    ArtDeadline() = default;
    ArtDeadline(const ArtDeadline&) = delete;
    ArtDeadline& operator=(const ArtDeadline&) = delete;

    // Waits for a clip playing from its current frame: its remaining frames at the slower of its
    // library's rate and the slowest rate it can be given, and the margin, on the clip's own
    // frame clock. Replaces a wait armed before. Past it the warning reads "<missing> did not
    // come; going on without it" and the function runs; never after cancel or the end of this
    // object.
    void armForClip(const platform::MovieClip& clip, double slowestRate, std::string missing,
                    std::function<void()> onExpired);
    void cancel() { m_armed.reset(); }

private:
    void arm(platform::Juggler& juggler, double seconds, std::string missing, std::function<void()> onExpired);

    // Held only while a wait is armed; the pending call keeps a weak reference to it.
    std::shared_ptr<bool> m_armed;
};

} // namespace vexar
