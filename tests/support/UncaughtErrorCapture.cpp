/*
 * Swaps in a handler that stores each message and puts the replaced one back on destruction, so
 * nested captures must end in reverse order.
 */
#include "support/UncaughtErrorCapture.h"

namespace testsupport {

UncaughtErrorCapture::UncaughtErrorCapture() {
    m_previous = platform::setUncaughtErrorHandler(
        [this](const std::string& message) { m_messages.push_back(message); });
}

UncaughtErrorCapture::~UncaughtErrorCapture() {
    platform::setUncaughtErrorHandler(std::move(m_previous));
}

} // namespace testsupport
