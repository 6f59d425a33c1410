// Sets a new password for the account of the "ios" edition: the new password twice (letters and
// digits), "btnchange" raising CLICK_CHANGE with both as typed, "btnclose". Opened from the
// settings by ShowChangePwdCMD; ChangePwdWndMediator checks and sends the change.
#pragma once

#include "uis/account/AccountWnd.h"

namespace vexar {

class ChangePwdWnd : public AccountWnd {
public:
    // The data of CLICK_CHANGE.
    struct Passwords {
        std::string pwd;
        std::string pwd2;
    };
    static constexpr ClickKind<Passwords> CLICK_CHANGE{"CLICK_CHANGE"};

    ChangePwdWnd();

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    std::shared_ptr<platform::TextInput> m_txtPwd;
    std::shared_ptr<platform::TextInput> m_txtPwd2;
};

} // namespace vexar
