// The login server's login result ("4100", LS2U_Login). Accepted (1): what it hands over for the
// game-server login goes into the login model and the game-server socket connects, the wait
// window staying up until the game server answers. Too old a client (0), maintenance (2) and a
// failed account check (3) end in an alert whose OK quits to the zone screen; a wrong account or
// password (4) in a plain alert. Each of these closes the login server's socket, so that another
// try connects anew. The platform kit then hears whether its login was accepted.
#pragma once

#include "services/MessageCommand.h"

#include <cstdint>
#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class LS2U_Login;
}

namespace vexar {

class LoginModel;
class PlatformModel;
class SocketService;

class LoginAckCMD : public MessageCommand<protocol::LS2U_Login> {
public:
    static constexpr std::int32_t VERSION_TOO_OLD = 0;
    static constexpr std::int32_t ACCEPTED = 1;
    static constexpr std::int32_t MAINTENANCE = 2;
    static constexpr std::int32_t VERIFICATION_FAILED = 3;
    static constexpr std::int32_t WRONG_ACCOUNT = 4;

    void inject(platform::Injector& injector) override;
    void execute(const protocol::LS2U_Login& answer) override;

private:
    void onRefused(std::int32_t result);

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<LoginModel> m_loginModel;
    std::shared_ptr<PlatformModel> m_platformModel;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
