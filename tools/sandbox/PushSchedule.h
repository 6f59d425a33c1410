// The timed pushes of one connection of a sandbox server (ScriptedServer): each waits for its
// time on the sandbox's clock, a one-off push "after" its delay, a repeating one "every" period
// (first after its delay, or one period) until the schedule is cleared as its connection
// closes. The server takes the due pushes each time it is polled; one that missed several
// periods, as when the clock jumps, goes out once and keeps its beat.
#pragma once

#include "sandbox/ScriptedReplies.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vexar::sandbox {

class PushSchedule {
public:
    using Push = std::shared_ptr<const ScriptedReplies::TimedPush>;

    // Sets the push's timer going at nowMs, in place of a waiting one of the same key.
    void start(ScriptedReplies::TimedPush push, std::int64_t nowMs);
    // The pushes due by nowMs, the earliest first (in the order they were started when due
    // together); one-off pushes leave the schedule.
    std::vector<Push> takeDue(std::int64_t nowMs);
    // When the next push is due; nothing while none waits.
    std::optional<std::int64_t> nextDueMs() const;
    std::size_t size() const { return m_timers.size(); }
    void clear() { m_timers.clear(); }

private:
    struct Timer {
        Push push;
        std::int64_t dueMs = 0;
        std::uint64_t order = 0;
    };

    std::vector<Timer> m_timers;
    std::uint64_t m_started = 0;
};

} // namespace vexar::sandbox
