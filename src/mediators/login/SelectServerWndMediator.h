// The server selection's mediator. While the platform kit holds no login, the list button and
// start only start the kit's login again. Start makes the window's zone the login model's zone,
// closes and disposes the window, and goes on to the login server (a platform login) or to the
// login window (an own account). It also puts the model's zone back on the bar when a kit names
// one (UPDATE_CURR_ZONE) and recomputes the zones after an account login (REMOVE_LOGIN), since
// the account type may have changed.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/login/SelectServerWnd.h"

#include <memory>

namespace vexar {

class LoginModel;
class NewServerActModel;
class PlatformModel;

class SelectServerWndMediator : public WndMediator<SelectServerWnd> {
public:
    SelectServerWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    // True when the platform kit holds a login; otherwise starts the kit's login again.
    bool requireLogin();
    void start();
    void showModelZone();
    void refreshZones();

    std::shared_ptr<LoginModel> m_loginModel;
    std::shared_ptr<PlatformModel> m_platformModel;
    std::shared_ptr<NewServerActModel> m_newServerActModel;
};

} // namespace vexar
