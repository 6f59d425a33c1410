// The ids of the local socket events. They share the id space of the messages but never travel
// on the wire: the transport queues them itself for connection changes, and drops any frame
// from a server that claims one of them.
#pragma once

#include <cstdint>

namespace vexar {

class BaseProtocols {
public:
    BaseProtocols() = delete;

    // The peer or the network closed the connection.
    static constexpr std::uint16_t MSG_DISCONNECT = 0;
    static constexpr std::uint16_t MSG_CONNECT = 1;
    static constexpr std::uint16_t MSG_IO_ERR = 2;
    static constexpr std::uint16_t MSG_SECURITY_ERR = 3;
    // Every id below this one is a local event.
    static constexpr std::uint16_t MSG_COUNT = 4;
};

} // namespace vexar
