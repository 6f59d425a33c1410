// The bind-mobile window's mediator: a number is required to ask for the SMS code, a number and
// the code to bind; REMOVE_BINDMOBILE (a binding the account service accepted) closes the window.
#pragma once

#include "mediators/account/AccountWndMediator.h"
#include "uis/account/BindMobileWnd.h"

namespace vexar {

class BindMobileWndMediator : public AccountWndMediator<BindMobileWnd> {
public:
    BindMobileWndMediator();

protected:
    void onWire(platform::Wiring& wiring) override;

private:
    void askForCode(const std::string& mobile);
    void bind(const BindMobileWnd::Binding& binding);
};

} // namespace vexar
