#include "sandbox/PushSchedule.h"

#include <algorithm>

namespace vexar::sandbox {

void PushSchedule::start(ScriptedReplies::TimedPush push, std::int64_t nowMs) {
    std::erase_if(m_timers, [&push](const Timer& timer) { return timer.push->key == push.key; });
    const std::int64_t wait = push.entry.afterMs.value_or(push.entry.everyMs.value_or(0));
    m_timers.push_back(
        {std::make_shared<const ScriptedReplies::TimedPush>(std::move(push)), nowMs + wait, m_started++});
}

std::vector<PushSchedule::Push> PushSchedule::takeDue(std::int64_t nowMs) {
    std::sort(m_timers.begin(), m_timers.end(), [](const Timer& a, const Timer& b) {
        return a.dueMs != b.dueMs ? a.dueMs < b.dueMs : a.order < b.order;
    });
    std::vector<Push> due;
    for (auto& timer : m_timers) {
        if (timer.dueMs > nowMs) {
            break;
        }
        due.push_back(timer.push);
        if (const auto period = timer.push->entry.everyMs) {
            timer.dueMs += *period * ((nowMs - timer.dueMs) / *period + 1);
        }
    }
    std::erase_if(m_timers, [nowMs](const Timer& timer) { return timer.dueMs <= nowMs; });
    return due;
}

std::optional<std::int64_t> PushSchedule::nextDueMs() const {
    const auto next = std::min_element(m_timers.begin(), m_timers.end(),
                                       [](const Timer& a, const Timer& b) { return a.dueMs < b.dueMs; });
    return next == m_timers.end() ? std::nullopt : std::optional<std::int64_t>(next->dueMs);
}

} // namespace vexar::sandbox
