/*
 * Repeats poll, check and wait until the condition holds or a steady-clock deadline passes.
 */
#include "support/HttpPump.h"

#include "platform/http/HttpClient.h"

#include <chrono>

namespace testsupport {

bool pollUntil(platform::HttpClient& http, const std::function<bool()>& done, const std::function<void()>& alsoPoll) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < giveUp) {
        http.poll();
        // Runs before done(), so the check sees what both polls did in this round.
        if (alsoPoll) {
            alsoPoll();
        }
        if (done()) {
            return true;
        }
        http.waitForActivity(20);
    }
    // Catches a condition that came true during the last wait.
    return done();
}

} // namespace testsupport
