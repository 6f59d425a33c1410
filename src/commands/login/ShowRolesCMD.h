// Opens the role window on SHOW_ROLES (a RoleVO::List, in the login server's order): the
// cached window (made when missing) is filled with the roles and shown over
// everything else on the user-interface layer. An empty list opens no window: an alert whose OK
// returns to the zone screen shows instead.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>
#include <vector>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class RoleVO;
class TQViewManager;

class ShowRolesCMD : public platform::TypedCommand<std::vector<std::shared_ptr<RoleVO>>> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::vector<std::shared_ptr<RoleVO>>& roles) override;

private:
    void alertNoRole();

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TQViewManager> m_viewManager;
};

} // namespace vexar
