// The role window's mediator: a confirmed role takes the window off the user-interface layer
// (it stays in the window cache, neither hidden nor disposed) and goes to the login server as
// the role choice (U2LS_NMID_ChooseRoleLogin with the RoleVO). The window has no way back: only
// a role choice leaves it.
#pragma once

#include "platform/container/Bean.h"
#include "platform/signal/Connection.h"

#include <any>
#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class RolesWnd;
class TQViewManager;

class RolesWndMediator : public platform::Bean {
public:
    void inject(platform::Injector& injector) override;
    void wire(platform::Wiring& wiring) override;

private:
    void onAdded(const std::shared_ptr<RolesWnd>& window);
    void onRemoved();
    void onClick(const std::any& value);

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<RolesWnd> m_view;
    platform::ConnectionBag m_viewConnections;
};

} // namespace vexar
