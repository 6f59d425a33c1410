// The role chosen in the role window ("4612", with its RoleVO) goes to the login server as
// U2LS_RoleLogin behind the wait window; the login server answers with its login result.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class RoleVO;
class SocketService;

class ChooseRoleLoginCMD : public platform::TypedCommand<std::shared_ptr<RoleVO>> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::shared_ptr<RoleVO>& role) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
};

} // namespace vexar
