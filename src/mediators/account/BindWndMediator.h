// The binding window's mediator: a name and a password are required; the binding goes to the
// account service with the password's digest, and the service's answer names the account.
#pragma once

#include "mediators/account/AccountWndMediator.h"

namespace vexar {

class BindWndMediator : public AccountWndMediator {
public:
    BindWndMediator();

    void wire(platform::Wiring& wiring) override;

protected:
    void onWindowClick(const ClickVO& click) override;
};

} // namespace vexar
