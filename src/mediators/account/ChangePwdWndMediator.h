// The change-password window's mediator: the new password, typed twice alike, goes to the
// account service as its digest, with the digest of the current password the model holds.
#pragma once

#include "mediators/account/AccountWndMediator.h"

namespace vexar {

class ChangePwdWndMediator : public AccountWndMediator {
public:
    ChangePwdWndMediator();

    void wire(platform::Wiring& wiring) override;

protected:
    void onWindowClick(const ClickVO& click) override;
};

} // namespace vexar
