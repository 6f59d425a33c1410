// The local socket events, as the socket service raises them: named by their BaseProtocols id in
// decimal, with the index of the socket as data (GlobalVar::g_idLS or g_idCS).
#pragma once

#include "platform/events/EventKey.h"
#include "services/MessageId.h"
#include "tqfw/net/socket/BaseProtocols.h"

#include <cstdint>

namespace vexar {

struct SocketEvents {
    SocketEvents() = delete;

    static constexpr platform::EventKey<std::uint32_t> MSG_DISCONNECT{"0"};
    static constexpr platform::EventKey<std::uint32_t> MSG_CONNECT{"1"};
    static constexpr platform::EventKey<std::uint32_t> MSG_IO_ERR{"2"};
    static constexpr platform::EventKey<std::uint32_t> MSG_SECURITY_ERR{"3"};
};

static_assert(messageid::parse(SocketEvents::MSG_DISCONNECT.name()) == BaseProtocols::MSG_DISCONNECT);
static_assert(messageid::parse(SocketEvents::MSG_CONNECT.name()) == BaseProtocols::MSG_CONNECT);
static_assert(messageid::parse(SocketEvents::MSG_IO_ERR.name()) == BaseProtocols::MSG_IO_ERR);
static_assert(messageid::parse(SocketEvents::MSG_SECURITY_ERR.name()) == BaseProtocols::MSG_SECURITY_ERR);

} // namespace vexar
