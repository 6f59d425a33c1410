// Opens the role window on SHOW_ROLES (a RoleVO::List, in the login server's order): the
// cached window (made when missing) is filled with the roles and shown over
// everything else on the user-interface layer. An empty list opens no window: an alert whose OK
// returns to the zone screen shows instead.
#pragma once

#include "platform/container/Command.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class TQViewManager;

class ShowRolesCMD : public platform::Command {
public:
    void inject(platform::Injector& injector) override;
    void execute(const platform::Event& event) override;

private:
    void alertNoRole();

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TQViewManager> m_viewManager;
};

} // namespace vexar
