#include "monkey/StuckWatch.h"

namespace vexar::monkey {

bool StuckWatch::observe(std::int64_t nowMs, std::uint64_t signature, bool waitingForAnswer) {
    if (waitingForAnswer || signature != m_signature) {
        m_signature = waitingForAnswer ? std::nullopt : std::optional(signature);
        m_sinceMs = nowMs;
        m_taps = 0;
    }
    m_unchangedMs = nowMs - m_sinceMs;
    // A screen nobody tapped at has not refused a tap.
    return m_taps > 0 && m_unchangedMs > m_limitMs;
}

void StuckWatch::reset() {
    m_signature.reset();
    m_sinceMs = 0;
    m_unchangedMs = 0;
    m_taps = 0;
}

} // namespace vexar::monkey
