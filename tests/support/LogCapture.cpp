#include "support/LogCapture.h"

#include <algorithm>

namespace testsupport {

LogCapture::LogCapture() {
    m_previous = platform::setLogSink([this](platform::LogLevel level, std::string_view message) {
        m_lines.push_back({level, std::string(message)});
    });
}

LogCapture::~LogCapture() { platform::setLogSink(std::move(m_previous)); }

bool LogCapture::contains(platform::LogLevel level, std::string_view text) const {
    return std::any_of(m_lines.begin(), m_lines.end(), [&](const Line& line) {
        return line.level == level && line.message.find(text) != std::string::npos;
    });
}

bool LogCapture::containsAny(std::string_view text) const {
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [&](const Line& line) { return line.message.find(text) != std::string::npos; });
}

std::size_t LogCapture::count(platform::LogLevel level) const {
    return static_cast<std::size_t>(std::count_if(m_lines.begin(), m_lines.end(),
                                                   [&](const Line& line) { return line.level == level; }));
}

} // namespace testsupport
