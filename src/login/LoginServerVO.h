// One login server of a zone, as the server list names it: where socket 0 connects before the
// client knows its game server.
#pragma once

#include <cstdint>
#include <string>

namespace vexar {

class LoginServerVO {
public:
    // A host name or an address.
    std::string host;
    std::int32_t port = 0;

    bool operator==(const LoginServerVO&) const = default;
};

} // namespace vexar
