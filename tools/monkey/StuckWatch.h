// Tells a stuck screen: one that has looked the same, under the walk's taps, for longer than
// the limit of client time while the client was not waiting on a server's answer. The walk
// hands it, between its events, what the screen looks like (a signature) and whether an answer
// is awaited; time spent waiting, or before the client is first ready for taps, never counts.
#pragma once

#include <cstdint>
#include <optional>

namespace vexar::monkey {

class StuckWatch {
public:
    explicit StuckWatch(std::int64_t limitMs) : m_limitMs(limitMs) {}

    // Whether the screen has now been stuck past the limit.
    bool observe(std::int64_t nowMs, std::uint64_t signature, bool waitingForAnswer);
    // Taps into an unchanged screen since it last changed, for the report.
    std::int32_t tapsSinceChange() const { return m_taps; }
    void countTap() { ++m_taps; }
    // How long the screen has looked the same, as of the last observation.
    std::int64_t unchangedMs() const { return m_unchangedMs; }
    // Starts over, as after the client was made anew.
    void reset();

private:
    std::int64_t m_limitMs;
    std::optional<std::uint64_t> m_signature;
    std::int64_t m_sinceMs = 0;
    std::int64_t m_unchangedMs = 0;
    std::int32_t m_taps = 0;
};

} // namespace vexar::monkey
