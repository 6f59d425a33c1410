// The running timers of one Application, in the order they fall due. The application runs the
// due ones once per frame; Timer adds and removes itself. Timers are held weakly, so a timer
// that goes away simply drops out, and the queue going away leaves its timers inert.
#pragma once

#include "platform/time/Clock.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class TimerCore;

class TimerQueue {
public:
    explicit TimerQueue(const MonotonicClock& clock) : m_clock(clock) {}
    TimerQueue(const TimerQueue&) = delete;
    TimerQueue& operator=(const TimerQueue&) = delete;

    // The clock's present reading, which a timer being started counts its delay from.
    std::int64_t nowMs() const { return m_clock.nowMs(); }

    // Returns the timer's place in the start order, which breaks ties between equal due times.
    std::uint64_t add(const std::shared_ptr<TimerCore>& timer);
    void remove(const TimerCore& timer);

    // Fires, in due order, each timer that was due at frameMs when the call began, once each.
    // Timers started or restarted meanwhile wait for the next frame.
    void runDue(std::int64_t frameMs);

private:
    struct Entry {
        const TimerCore* key;
        std::weak_ptr<TimerCore> timer;
    };

    const MonotonicClock& m_clock;
    std::vector<Entry> m_entries;
    std::uint64_t m_nextOrder = 0;
};

} // namespace platform
