// The server selection's mediator. While the platform kit holds no login, the list button and
// start only start the kit's login again. Start makes the window's zone the login model's zone,
// closes and disposes the window, and goes on to the login server (a platform login) or to the
// login window (an own account). It also puts the model's zone back on the bar when a kit names
// one (UPDATE_CURR_ZONE) and recomputes the zones after an account login (REMOVE_LOGIN), since
// the account type may have changed.
#pragma once

#include "platform/container/Bean.h"
#include "platform/signal/Connection.h"

#include <any>
#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class LoginModel;
class PlatformModel;
class SelectServerWnd;
class TQViewManager;

class SelectServerWndMediator : public platform::Bean {
public:
    void inject(platform::Injector& injector) override;
    void wire(platform::Wiring& wiring) override;

private:
    void onAdded(const std::shared_ptr<SelectServerWnd>& window);
    void onRemoved();
    void onClick(const std::any& value);
    void start();
    void showModelZone();
    void refreshZones();

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<LoginModel> m_loginModel;
    std::shared_ptr<PlatformModel> m_platformModel;
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<SelectServerWnd> m_view;
    platform::ConnectionBag m_viewConnections;
};

} // namespace vexar
