// The bind-mobile window's mediator: a number is required to ask for the SMS code, a number and
// the code to bind; REMOVE_BINDMOBILE (a binding the account service accepted) closes the window.
#pragma once

#include "mediators/account/AccountWndMediator.h"

namespace vexar {

class BindMobileWndMediator : public AccountWndMediator {
public:
    BindMobileWndMediator();

    void wire(platform::Wiring& wiring) override;

protected:
    void onWindowClick(const ClickVO& click) override;

private:
    void askForCode(const std::string& mobile);
    void bind(const std::string& mobile, const std::string& code);
};

} // namespace vexar
