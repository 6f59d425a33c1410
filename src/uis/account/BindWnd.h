// Turns a guest account of the "ios" edition into a named account with a password: a name and a
// password (letters and digits), "btnbind" raising CLICK_BIND with both as typed, "btnclose".
// Opened from the settings by ShowBindWndCMD; BindWndMediator checks and sends the binding.
#pragma once

#include "uis/account/AccountWnd.h"

namespace vexar {

class BindWnd : public AccountWnd {
public:
    // The data of CLICK_BIND.
    struct Account {
        std::string name;
        std::string pwd;
    };
    static constexpr ClickKind<Account> CLICK_BIND{"CLICK_BIND"};

    BindWnd();

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    std::shared_ptr<platform::TextInput> m_txtName;
    std::shared_ptr<platform::TextInput> m_txtPwd;
};

} // namespace vexar
