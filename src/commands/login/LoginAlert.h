// The two kinds of alert the login road raises: a plain one (a toast when short enough) and a
// message box whose OK quits to the zone screen with a platform logout.
#pragma once

#include <string>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class LoginAlert final {
public:
    LoginAlert() = delete;

    static void plain(platform::EventDispatcher& dispatcher, const std::string& text);
    // Not forced and without a cancel event.
    static void quitting(platform::EventDispatcher& dispatcher, const std::string& text);
};

} // namespace vexar
