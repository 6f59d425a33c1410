// Binds a mobile number to the account of the "ios" edition: the number (digits) and the SMS
// code (letters and digits); "btnsms" raises CLICK_SMS with the number, "btnbind" CLICK_BIND with
// the number and the code, "btnclose". Opened from the settings by ShowBindMobileCMD;
// BindMobileWndMediator checks and sends, and closes the window once the number is bound.
#pragma once

#include "uis/account/AccountWnd.h"

namespace vexar {

class BindMobileWnd : public AccountWnd {
public:
    // The data of CLICK_BIND.
    struct Binding {
        std::string mobile;
        std::string sms;
    };
    // Carries the number alone.
    static constexpr ClickKind<std::string> CLICK_SMS{"CLICK_SMS"};
    static constexpr ClickKind<Binding> CLICK_BIND{"CLICK_BIND"};

    BindMobileWnd();

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    std::shared_ptr<platform::TextInput> m_txtMobile;
    std::shared_ptr<platform::TextInput> m_txtSms;
};

} // namespace vexar
