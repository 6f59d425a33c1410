// Drives polled modules until a condition holds, for tests of anything that completes through
// poll(): steps as fast as it can and gives up at a deadline instead of sleeping for a guess.
#pragma once

#include <chrono>
#include <functional>

namespace testsupport {

// True when done() became true before the limit ran out; step() runs before every check.
bool pollUntil(const std::function<bool()>& done, const std::function<void()>& step,
               std::chrono::milliseconds limit = std::chrono::seconds(5));

} // namespace testsupport
