// The kinds of alert the login road raises: a plain one (a toast when short enough), a message
// box whose OK quits to the zone screen with a platform logout, and one whose OK leads back to the
// server selection keeping the platform's login, so that a refusal never leaves the player stuck.
#pragma once

#include <cstdint>
#include <string>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class ErrorConfig;

class LoginAlert final {
public:
    LoginAlert() = delete;

    static void plain(platform::EventDispatcher& dispatcher, const std::string& text);
    // Not forced and without a cancel event.
    static void quitting(platform::EventDispatcher& dispatcher, const std::string& text);
    // The server's refusal of the code, in the error table's words; not forced, without a cancel.
    static void refused(platform::EventDispatcher& dispatcher, const ErrorConfig& errorConfig, std::int32_t code);
};

} // namespace vexar
