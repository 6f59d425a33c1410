// Connects the login-server socket (CONNECT_LS) to one login server of the chosen zone, drawn at
// random on every attempt, behind the wait window; the login message goes out once it has
// connected (ConnectedCMD). A socket that is connected already is left as it is, so nothing
// goes out then and the wait window's time-out ends the attempt. Start parameters of a hosting
// loader replace the drawn server's host and port for good.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class LoginModel;
class LoginServerVO;
class SocketService;

class ConnectLSCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    // A zone that is missing or has no login server cannot be reached: the player is told of a
    // network error and nothing is connected.
    void execute() override;

private:
    static void applyStartParameters(LoginServerVO& server);

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<LoginModel> m_loginModel;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
