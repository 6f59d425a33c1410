/*
 * Swaps in a sink that copies each line into the object and puts the replaced one back on
 * destruction, so nested captures must end in reverse order.
 */
#include "support/TraceCapture.h"

namespace testsupport {

TraceCapture::TraceCapture() {
    m_previous = platform::setTraceSink([this](std::string_view line) { m_lines.emplace_back(line); });
}

TraceCapture::~TraceCapture() { platform::setTraceSink(std::move(m_previous)); }

} // namespace testsupport
