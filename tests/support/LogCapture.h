// Collects what the platform log receives while it is alive, so a test can check what was
// reported. Restores the previous sink when it goes out of scope.
#pragma once

#include "platform/log/Log.h"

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

    const std::vector<Line>& lines() const { return m_lines; }
    // True when some line at the level contains the text.
    bool contains(platform::LogLevel level, std::string_view text) const;
    bool containsAny(std::string_view text) const;
    std::size_t count(platform::LogLevel level) const;
    void clear() { m_lines.clear(); }

private:
    std::vector<Line> m_lines;
    platform::LogSink m_previous;
};

} // namespace testsupport
