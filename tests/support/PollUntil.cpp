/*
 * Alternates step and check on the caller's thread against a steady clock, which changes to the
 * system time do not move.
 */
#include "support/PollUntil.h"

#include <thread>

namespace testsupport {

bool pollUntil(const std::function<bool()>& done, const std::function<void()>& step, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        step();
        if (done()) {
            return true;
        }
        // Tested after the check, so even a zero limit gets one step and one check.
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::yield();
    }
}

} // namespace testsupport
