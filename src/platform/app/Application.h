// The one frame loop of the program. Each frame reads the monotonic clock once, fires the timers
// that fell due, polls the registered modules (sockets, HTTP, loader) and raises enterFrame()
// with the seconds passed since the previous frame. Everything runs on the calling thread.
// Tests drive it with a ManualClock and runFrame(); the desktop calls run(), which paces frames
// at frameRate() until stop().
#pragma once

#include "platform/signal/Signal.h"
#include "platform/time/Clock.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace platform {

class Timer;
class TimerQueue;

class Application {
public:
    // How run() lets the rest of a frame pass; sleeps by default.
    using Waiter = std::function<void(std::int64_t ms)>;

    explicit Application(const MonotonicClock& clock);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The first application made and not yet destroyed, or nullptr. Code that the original wrote
    // against a global runtime (timers, the timer manager) finds its loop here.
    static Application* current();

    const MonotonicClock& clock() const { return m_clock; }
    // The clock reading of the frame in progress or last run.
    std::int64_t frameTimeMs() const { return m_frameTimeMs; }
    std::uint64_t frameCount() const { return m_frameCount; }

    // One frame. Calling it from inside a frame is a mistake; it is logged and ignored.
    void runFrame();
    // Runs frames at the frame rate until stop(); a frame that overruns is followed at once by
    // the next, without trying to catch up. A stop asked for before run() (an exit during
    // start-up) ends it before its first frame.
    void run();
    void stop() { m_stopRequested = true; }
    bool running() const { return m_running; }

    double frameRate() const { return m_frameRate; }
    // A rate that is not a positive number is logged and ignored.
    void setFrameRate(double framesPerSecond);
    void setWaiter(Waiter waiter) { m_waiter = std::move(waiter); }

    Signal<double>& enterFrame() { return m_enterFrame; }
    // poll runs once per frame, after the timers and before enterFrame, until disconnected.
    Connection addPoll(std::function<void()> poll) { return m_poll.add(std::move(poll)); }

    // Calls callback once, delayMs from now (on the first frame at or after that time); the id
    // cancels it. Ids start at 1.
    std::uint32_t setTimeout(double delayMs, std::function<void()> callback);
    void clearTimeout(std::uint32_t id);

    std::weak_ptr<TimerQueue> timerQueue() const { return m_timers; }

private:
    const MonotonicClock& m_clock;
    std::shared_ptr<TimerQueue> m_timers;
    std::int64_t m_frameTimeMs;
    std::uint64_t m_frameCount = 0;
    bool m_inFrame = false;
    bool m_running = false;
    bool m_stopRequested = false;
    double m_frameRate = 60;
    Waiter m_waiter;
    Signal<> m_poll{"poll"};
    Signal<double> m_enterFrame{"enterFrame"};
    std::uint32_t m_lastTimeoutId = 0;
    std::map<std::uint32_t, std::unique_ptr<Timer>> m_delayedCalls;
};

} // namespace platform
