// A periodic timer like the original runtime's, driven by the frame loop of an Application:
// every delay milliseconds it raises tick(), repeatCount times (0 or less: without end), then
// stops and raises complete(). Used by the timer manager, the socket service's decode cadence,
// the toast queue and delayed calls.
//
// Delivery: ticks are checked once per frame, after the clock is read. A timer ticks at most once
// per frame; its schedule keeps to multiples of the delay counted from start(), so frames of any
// length cause no drift (a 50 ms timer ticks twenty times a second at 30 frames a second). When a
// frame comes more than a whole delay late (a stall, a long load), the missed ticks are dropped,
// not replayed in a burst, and counting goes on from that frame. Timers due in the same frame
// tick in due order, ties in start order.
//
// start() while running does nothing; stop() keeps currentCount(); reset() stops and sets it to
// 0; start() after stop() waits a whole delay again. The last tick's listeners see the timer
// running; if they stop, reset or restart it, complete() is not raised. A listener may destroy
// the timer safely.
#pragma once

#include "platform/signal/Signal.h"

#include <cstdint>
#include <memory>

namespace platform {

class Application;
class TimerCore;

class Timer {
public:
    // A negative or NaN delay is logged and read as 0, which ticks on every frame.
    Timer(Application& application, double delayMs, std::int32_t repeatCount = 0);
    // On the current application (Application::current()); without one the timer never ticks.
    explicit Timer(double delayMs, std::int32_t repeatCount = 0);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void start();
    void stop();
    void reset();

    bool running() const;
    std::int32_t currentCount() const;
    double delay() const;
    std::int32_t repeatCount() const;

    Signal<>& tick();
    Signal<>& complete();

private:
    std::shared_ptr<TimerCore> m_core;
};

} // namespace platform
