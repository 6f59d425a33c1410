// Drives the HTTP client (and, when given, other pollable modules) from a test the way the
// frame loop would, waiting on the network between rounds instead of sleeping.
#pragma once

#include <functional>

namespace platform {
class HttpClient;
}

namespace testsupport {

// Polls until done() holds; false when 10 s of real time pass first, so a broken test fails
// instead of hanging.
bool pollUntil(platform::HttpClient& http, const std::function<bool()>& done,
               const std::function<void()>& alsoPoll = {});

} // namespace testsupport
