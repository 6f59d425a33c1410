// The role window's mediator: a confirmed role takes the window off the user-interface layer
// (it stays in the window cache, neither hidden nor disposed) and goes to the login server as
// the role choice (U2LS_NMID_ChooseRoleLogin with the RoleVO). The window has no way back: only
// a role choice leaves it.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/login/RolesWnd.h"

#include <memory>

namespace vexar {

class RolesWndMediator : public WndMediator<RolesWnd> {
public:
    RolesWndMediator();

private:
    void choose(const std::shared_ptr<RoleVO>& role);
};

} // namespace vexar
