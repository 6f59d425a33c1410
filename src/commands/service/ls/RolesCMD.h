// The account's roles ("4611", LS2U_Roles): each becomes a RoleVO with the name of its zone and
// the picture of its head, and the list goes to the role window (SHOW_ROLES, a RoleVO::List in
// the server's order). A refusal closes the login server's socket and shows the error table's
// text in a message box whose OK leads back to the server selection.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class LS2U_Roles;
class msgRole;
} // namespace protocol

namespace vexar {

class ErrorConfig;
class LoginModel;
class PilotConfig;
class RoleVO;
class SocketService;

class RolesCMD : public MessageCommand<protocol::LS2U_Roles> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::LS2U_Roles& answer) override;

private:
    std::shared_ptr<RoleVO> roleOf(const protocol::msgRole& role) const;

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<LoginModel> m_loginModel;
    std::shared_ptr<PilotConfig> m_pilotConfig;
    std::shared_ptr<ErrorConfig> m_errorConfig;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
