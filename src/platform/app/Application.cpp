/*
 * Drives the program's frames on the calling thread. runFrame() measures the time since the last
 * frame, then runs due timers, polls and enterFrame listeners in that order, so listeners see what
 * timers and polls changed. run() repeats this against a schedule of frame times and waits out the
 * remainder. Delayed calls are one-shot timers kept in a map by id. Flags guard both loops against
 * being entered again from a callback.
 */
#include "platform/app/Application.h"

#include "platform/app/Timer.h"
#include "platform/app/TimerQueue.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>

namespace platform {
namespace {

Application* g_current = nullptr;

void sleepFor(std::int64_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Clears a flag when the scope ends, also by an exception.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~FlagScope() { m_flag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
};

} // namespace

Application::Application(const MonotonicClock& clock)
    : m_clock(clock), m_timers(std::make_shared<TimerQueue>(clock)), m_frameTimeMs(clock.nowMs()),
      m_waiter(sleepFor) {
    // A second application leaves the first as current, and the destructor clears the pointer only
    // if it is its own.
    if (!g_current) {
        g_current = this;
    }
}

Application::~Application() {
    // Pending calls go first, while the timer queue and the other members they may use still
    // exist.
    m_delayedCalls.clear();
    if (g_current == this) {
        g_current = nullptr;
    }
}

Application* Application::current() { return g_current; }

void Application::runFrame() {
    if (m_inFrame) {
        logError("runFrame called inside a frame; ignored");
        return;
    }
    const FlagScope inFrame(m_inFrame);
    const std::int64_t now = m_clock.nowMs();
    // A clock reading that went backwards counts as 0 seconds, so listeners never get a negative
    // step.
    const double seconds = static_cast<double>(std::max<std::int64_t>(0, now - m_frameTimeMs)) / 1000.0;
    m_frameTimeMs = now;
    ++m_frameCount;
    m_timers->runDue(now);
    m_poll.dispatch();
    m_enterFrame.dispatch(seconds);
}

void Application::run() {
    if (m_running) {
        logError("run called while the frame loop runs; ignored");
        return;
    }
    const FlagScope running(m_running);
    double nextFrameMs = static_cast<double>(m_clock.nowMs());
    while (!m_stopRequested) {
        runFrame();
        if (m_stopRequested) {
            break;
        }
        // The target time keeps its fraction, so rounding waits down does not add up to drift. At
        // 60 frames per second from 0, the target is 16.67; if the frame took 5 ms, the wait is 11
        // ms and the next target is 33.33.
        nextFrameMs += 1000.0 / m_frameRate;
        const double now = static_cast<double>(m_clock.nowMs());
        // After an overrun the schedule restarts from now: a 40 ms frame moves the target from
        // 16.67 to 40, and the lost frames are not made up.
        nextFrameMs = std::max(nextFrameMs, now);
        const double waitMs = std::floor(nextFrameMs - now);
        if (waitMs >= 1) {
            m_waiter(static_cast<std::int64_t>(waitMs));
        }
    }
    // Cleared on the way out, not on entry, so a stop requested early still counts and run() can
    // be used again later.
    m_stopRequested = false;
}

void Application::setFrameRate(double framesPerSecond) {
    // Written as a negated comparison so that NaN is rejected too; the rate is a divisor in run().
    if (!(framesPerSecond > 0) || std::isinf(framesPerSecond)) {
        logWarning("frame rate " + std::to_string(framesPerSecond) + " is invalid; kept " +
                   std::to_string(m_frameRate));
        return;
    }
    m_frameRate = framesPerSecond;
}

std::uint32_t Application::setTimeout(double delayMs, std::function<void()> callback) {
    // When the counter wraps around, 0 is skipped, so it is never handed out as an id.
    if (++m_lastTimeoutId == 0) {
        ++m_lastTimeoutId;
    }
    const std::uint32_t id = m_lastTimeoutId;
    auto timer = std::make_unique<Timer>(*this, delayMs, 1);
    timer->tick().add([this, id, callback = std::move(callback)] {
        // Forget the call first, so that clearTimeout from inside it is harmless.
        m_delayedCalls.erase(id);
        if (callback) {
            callback();
        }
    });
    timer->start();
    m_delayedCalls[id] = std::move(timer);
    return id;
}

void Application::clearTimeout(std::uint32_t id) { m_delayedCalls.erase(id); }

} // namespace platform
