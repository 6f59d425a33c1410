#include "platform/app/TimerQueue.h"

#include "platform/app/TimerCore.h"

#include <algorithm>

namespace platform {

std::uint64_t TimerQueue::add(const std::shared_ptr<TimerCore>& timer) {
    m_entries.push_back({timer.get(), timer});
    return m_nextOrder++;
}

void TimerQueue::remove(const TimerCore& timer) {
    std::erase_if(m_entries, [&](const Entry& entry) { return entry.key == &timer; });
}

void TimerQueue::runDue(std::int64_t frameMs) {
    struct Due {
        std::shared_ptr<TimerCore> timer;
        std::uint64_t generation;
    };
    std::vector<Due> due;
    std::erase_if(m_entries, [](const Entry& entry) { return entry.timer.expired(); });
    for (const auto& entry : m_entries) {
        auto timer = entry.timer.lock();
        if (timer->running() && timer->dueMs() <= static_cast<double>(frameMs)) {
            due.push_back({timer, timer->generation()});
        }
    }
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        if (a.timer->dueMs() != b.timer->dueMs()) {
            return a.timer->dueMs() < b.timer->dueMs();
        }
        return a.timer->order() < b.timer->order();
    });
    // The snapshot keeps each timer alive through its own listeners, which may stop, restart
    // or destroy it; a timer stopped or restarted by an earlier listener is skipped.
    for (const auto& entry : due) {
        if (entry.timer->running() && entry.timer->generation() == entry.generation) {
            entry.timer->fire(frameMs);
        }
    }
}

} // namespace platform
