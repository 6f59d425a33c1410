// Collects the lines written to the platform's trace output while it is alive, so a test can
// check what was traced. Restores the previous sink when it goes out of scope.
#pragma once

#include "platform/console/Trace.h"

#include <string>
#include <vector>

namespace testsupport {

class TraceCapture {
public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    const std::vector<std::string>& lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
    platform::TraceSink m_previous;
};

} // namespace testsupport
