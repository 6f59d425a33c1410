// The settings of the Chinese editions that their store and channel kits need: the host of the
// operator's account web service (the Baidu edition's login checks and orders), the address the
// lj kit's payments notify, and the game's title that the partner channels show. Set by the
// edition before the client starts and read by the kit services; each is a reference bound to its
// field among the session's settings (GameSession). The two addresses start empty: where the
// edition sets none, the services send nothing and take their failure paths.
#pragma once

#include <string>

namespace vexar {

class KitSettings final {
public:
    KitSettings() = delete;

    // Scheme and host; the service's paths follow.
    static std::string& accountServiceHost;
    // Ends in the path "/pay".
    static std::string& ljPayNotifyUrl;
    static std::string& appName;
};

} // namespace vexar
