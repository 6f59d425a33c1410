// The binding window's mediator: a name and a password are required; the binding goes to the
// account service with the password's digest, and the service's answer names the account.
#pragma once

#include "mediators/account/AccountWndMediator.h"
#include "uis/account/BindWnd.h"

namespace vexar {

class BindWndMediator : public AccountWndMediator<BindWnd> {
public:
    BindWndMediator();

private:
    void bind(const BindWnd::Account& account);
};

} // namespace vexar
