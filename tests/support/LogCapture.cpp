/*
 * Swaps in a log sink that stores lines while the capture lives; the queries then search those
 * lines.
 */
#include "support/LogCapture.h"

#include <algorithm>

namespace testsupport {

LogCapture::LogCapture() {
    // The sink holds its own shared pointer to the state, not to this object, so it can still be
    // called after the capture is destroyed.
    m_state->previous = platform::setLogSink([state = m_state](platform::LogLevel level, std::string_view message) {
        if (state->capturing) {
            state->lines.push_back({level, std::string(message)});
        } else if (state->previous) {
            state->previous(level, message);
        }
    });
}

LogCapture::~LogCapture() {
    // Turning capturing off first makes any copy of the sink still held elsewhere forward its
    // lines to the previous sink instead of storing them.
    m_state->capturing = false;
    platform::setLogSink(m_state->previous);
}

bool LogCapture::contains(platform::LogLevel level, std::string_view text) const {
    return std::any_of(m_state->lines.begin(), m_state->lines.end(), [&](const Line& line) {
        return line.level == level && line.message.find(text) != std::string::npos;
    });
}

bool LogCapture::containsAny(std::string_view text) const {
    return std::any_of(m_state->lines.begin(), m_state->lines.end(),
                       [&](const Line& line) { return line.message.find(text) != std::string::npos; });
}

std::size_t LogCapture::count(platform::LogLevel level) const {
    return static_cast<std::size_t>(std::count_if(m_state->lines.begin(), m_state->lines.end(),
                                                   [&](const Line& line) { return line.level == level; }));
}

} // namespace testsupport
