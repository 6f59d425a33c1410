// The login server's registration result ("4474", LS2U_Register), after which its socket is
// closed. A new account that came with a password logs in with it at once (login type "local",
// name and password stored as the login model stores them); one without clears the account
// fields. Either way the login window shows the account again. A refusal says that the account
// exists already.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class LS2U_Register;
}

namespace vexar {

class LoginModel;
class SocketService;

class RegCMD : public MessageCommand<protocol::LS2U_Register> {
public:
    static constexpr const char* ACCOUNT_EXISTS = "账号已存在";

    void inject(platform::Injector& injector) override;
    void execute(const protocol::LS2U_Register& answer) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<LoginModel> m_loginModel;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
