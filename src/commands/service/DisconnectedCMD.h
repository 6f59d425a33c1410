// Runs when a socket was closed by the peer or the network (socket event "0", data: the socket
// index). Losing the game server shows the lost-connection alert, whose OK goes back to the
// login screen; losing the login server is expected once the game-server login is done and
// shows nothing.
#pragma once

#include "platform/container/TypedCommand.h"

#include <cstdint>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class DisconnectedCMD : public platform::TypedCommand<std::uint32_t> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::uint32_t& index) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
};

} // namespace vexar
