// Stands in for the launcher's uncaught-error handler while it is alive: collects the messages
// of the errors that escaped a handler, so a test can check that they arrived. Restores the
// previous handler when it goes out of scope.
#pragma once

#include "platform/log/UncaughtError.h"

#include <string>
#include <vector>

namespace testsupport {

class UncaughtErrorCapture {
public:
    UncaughtErrorCapture();
    ~UncaughtErrorCapture();
    UncaughtErrorCapture(const UncaughtErrorCapture&) = delete;
    UncaughtErrorCapture& operator=(const UncaughtErrorCapture&) = delete;

    const std::vector<std::string>& messages() const { return m_messages; }

private:
    std::vector<std::string> m_messages;
    platform::UncaughtErrorHandler m_previous;
};

} // namespace testsupport
