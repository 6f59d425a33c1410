// The change-password window's mediator: the new password, typed twice alike, goes to the
// account service as its digest, with the digest of the current password the model holds.
#pragma once

#include "mediators/account/AccountWndMediator.h"
#include "uis/account/ChangePwdWnd.h"

namespace vexar {

class ChangePwdWndMediator : public AccountWndMediator<ChangePwdWnd> {
public:
    ChangePwdWndMediator();

private:
    void change(const ChangePwdWnd::Passwords& passwords);
};

} // namespace vexar
