// The state of one Timer, shared between the Timer and its application's TimerQueue so that a
// timer stopped or destroyed by its own listener finishes the tick in progress safely.
#pragma once

#include "platform/signal/Signal.h"

#include <cstdint>
#include <memory>

namespace platform {

class TimerQueue;

class TimerCore : public std::enable_shared_from_this<TimerCore> {
public:
    TimerCore(std::weak_ptr<TimerQueue> queue, double delayMs, std::int32_t repeatCount);

    void start();
    void stop();
    void reset();

    bool running() const { return m_running; }
    std::int32_t currentCount() const { return m_currentCount; }
    double delay() const { return m_delayMs; }
    std::int32_t repeatCount() const { return m_repeatCount; }

    double dueMs() const { return m_dueMs; }
    // Changes whenever the timer starts or stops, so the queue can tell a restarted timer.
    std::uint64_t generation() const { return m_generation; }
    std::uint64_t order() const { return m_order; }

    // One tick at frame time nowMs.
    void fire(std::int64_t nowMs);

    Signal<>& tick() { return m_tick; }
    Signal<>& complete() { return m_complete; }

private:
    void halt();

    std::weak_ptr<TimerQueue> m_queue;
    double m_delayMs;
    std::int32_t m_repeatCount;
    std::int32_t m_currentCount = 0;
    bool m_running = false;
    double m_dueMs = 0;
    std::uint64_t m_generation = 0;
    std::uint64_t m_order = 0;
    Signal<> m_tick{"timer"};
    Signal<> m_complete{"timerComplete"};
};

} // namespace platform
