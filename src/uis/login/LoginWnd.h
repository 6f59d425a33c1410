// The own-account screen: log in with an account name and password, register, log in as a
// guest, or reset a forgotten password with a code sent to a mobile phone. Five panels of the
// layout "spr_login" ("operation", "login", "reg", "other", "reset"), exactly one shown at a
// time; its buttons switch panels or raise CLICK with one of the window's click types, which
// LoginWndMediator checks and turns into the login or the account service's requests. Opened by
// ShowLoginCMD on SHOW_LOGIN, built anew each time, never cached.
#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/common/BaseWnd.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class TextInput;
}

namespace vexar {

class LoginWnd : public BaseWnd {
public:
    // The data of CLICK_LOGIN from the account panel and of CLICK_REG, as typed.
    struct Account {
        std::string name;
        std::string pwd;
    };
    // The data of CLICK_SMS, as typed in the forgotten-password panel.
    struct SmsRequest {
        std::string username;
        std::string mobile;
    };
    // The data of CLICK_RESET, as typed in the forgotten-password panel.
    struct ResetRequest {
        std::string username;
        std::string newpassword;
        std::string mobile;
        std::string verifyCode;
    };

    // The typed account, or none for the remembered one.
    static constexpr ClickKind<std::optional<Account>> CLICK_LOGIN{"CLICK_LOGIN"};
    static constexpr ClickKind<Account> CLICK_REG{"CLICK_REG"};
    static constexpr ClickKind<> CLICK_AUTOLOGIN{"CLICK_AUTOLOGIN"};
    static constexpr ClickKind<SmsRequest> CLICK_SMS{"CLICK_SMS"};
    static constexpr ClickKind<ResetRequest> CLICK_RESET{"CLICK_RESET"};

    // Opens on "operation" when the remembered account name is empty, else on "login" showing it.
    explicit LoginWnd(const std::string& account);

    // Shows "login" with the account name and empties and unfocuses every input (after a
    // registration or a password reset).
    void update(const std::string& account);

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    enum Panel { OPERATION, LOGIN, REG, OTHER, RESET, PANEL_COUNT };

    void findParts(const std::shared_ptr<platform::Sprite>& layout);
    void setUpInputs();
    bool changesPanel(const std::string& button);
    bool raisesClick(const std::shared_ptr<ClickVO>& click);

    void showOnly(Panel panel);
    void showStartPanel();
    void openOtherPanel();
    void openRegPanel();
    void closeRegAndOther();
    void openResetPanel();
    void closeResetPanel();

    static Account typedAccount(const std::shared_ptr<platform::TextInput>& name,
                                const std::shared_ptr<platform::TextInput>& pwd);
    static std::string textOf(const std::shared_ptr<platform::TextInput>& input);
    static void empty(const std::shared_ptr<platform::TextInput>& input);
    // Takes the input off its panel and puts it back at its place, so that it loses the focus.
    static void reattach(const std::shared_ptr<platform::TextInput>& input);

    std::array<std::shared_ptr<platform::DisplayObject>, PANEL_COUNT> m_panels;
    std::shared_ptr<platform::TextField> m_txtAccount;
    std::shared_ptr<platform::TextInput> m_regName;
    std::shared_ptr<platform::TextInput> m_regPwd;
    std::shared_ptr<platform::TextInput> m_otherName;
    std::shared_ptr<platform::TextInput> m_otherPwd;
    std::shared_ptr<platform::TextInput> m_resetName;
    std::shared_ptr<platform::TextInput> m_resetMobile;
    std::shared_ptr<platform::TextInput> m_resetSms;
    std::shared_ptr<platform::TextInput> m_resetPwd;
};

} // namespace vexar
