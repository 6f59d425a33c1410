// Collects what the platform log receives while it is alive, so a test can check what was
// reported. Restores the previous sink when it goes out of scope. Whoever took its sink over
// meanwhile (the client's logger, which hands the platform log back at shutdown) may hand it back
// after the capture has gone: from then on the sink passes each line to the sink before it.
#pragma once

#include "platform/log/Log.h"

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

class LogCapture {
public:
    struct Line {
        platform::LogLevel level;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return m_state->lines; }
    // True when some line at the level contains the text.
    bool contains(platform::LogLevel level, std::string_view text) const;
    bool containsAny(std::string_view text) const;
    std::size_t count(platform::LogLevel level) const;
    void clear() { m_state->lines.clear(); }

private:
    // Shared with the sink, which may outlive the capture.
    struct State {
        std::vector<Line> lines;
        platform::LogSink previous;
        bool capturing = true;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace testsupport
