// Runs on the server's forced disconnect (S2U_NMID_FORCEDISCONNECT, no body), sent while the
// servers are being updated. After a random wait of 10 to 60 s, so that the players of a server
// do not all come back at once, it closes both connections and shows FORCE_DISCONNECT in the
// message box. The box's OK only closes it; the next message to the game server meets the
// closed socket and leads back to the login screen. Each message starts its own wait; a client
// that goes away during it lets go of the command and the wait ends with nothing done.
#pragma once

#include "platform/container/CommandHold.h"
#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace platform {
class Application;
class EventDispatcher;
} // namespace platform

namespace vexar {

class SocketService;

class ForceDisconnectCMD : public MessageCommand<NoBody>,
                           public std::enable_shared_from_this<ForceDisconnectCMD> {
public:
    static constexpr std::int32_t MIN_WAIT_MS = 10'000;
    static constexpr std::int32_t MAX_WAIT_MS = 60'000;

    ~ForceDisconnectCMD() override;

    void inject(platform::Injector& injector) override;
    // Draws the wait with GlobalFunction::randRange and has the container hold this command until
    // it ends, on the injected frame loop (platform::Application).
    void execute() override;

private:
    void onTimer();

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
    platform::CommandHold m_hold;
    std::shared_ptr<platform::Application> m_application;
    // The timer of the wait (0 when none runs).
    std::uint32_t m_timeout = 0;
};

} // namespace vexar
