// The login window's mediator: it checks what the player typed (an alert for the first check
// that fails, and then nothing is stored, sent or raised), turns typed passwords into their MD5
// digests, keeps the account in the login model and in storage (the name in the local store,
// the digest only in the protected store) and starts the login: with the login server at once,
// or on "ios" and "ios_t" through the operator's account service, which also registers, logs in
// guests, sends codes and resets passwords; on every other edition those four actions are not
// offered, which the player is told at once (NOT_OPEN). It refreshes the window on UPDATE_LOGIN
// and closes and disposes it on REMOVE_LOGIN.
#pragma once

#include "mediators/WndMediator.h"
#include "platform/events/EventKey.h"
#include "uis/login/LoginWnd.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace vexar {

class LoginModel;
class PlatformModel;

class LoginWndMediator : public WndMediator<LoginWnd> {
public:
    // Hands an operation of the operator's account service (PlatformModel::IOS_REG, ...) with
    // its parameters on.
    using AccountOp = std::function<void(std::int32_t operation, const nlohmann::json& parameters)>;

    // The texts that ask for the mobile number and for the code received, the same in every
    // language.
    static constexpr const char* NEED_INPUT_MOBILE = "请先输入手机号";
    static constexpr const char* NEED_INPUT_CODE = "请先输入验证码";
    static constexpr std::int32_t MIN_ACCOUNT_LENGTH = 6;

    // Operations go to PlatformModel::accountOpForIOS.
    LoginWndMediator();
    explicit LoginWndMediator(AccountOp accountOp);

    // Whether the account name is a guest's: it holds the guest prefix of the language of the
    // run (VISITOR_PREFIX). Without a prefix no account is a guest's.
    static bool isGuest(const std::string& account);

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    void onLogin(const std::optional<LoginWnd::Account>& typed);
    void onAutoLogin();
    void onRegisterAccount(const LoginWnd::Account& typed);
    void onSendCode(const LoginWnd::SmsRequest& typed);
    void onReset(const LoginWnd::ResetRequest& typed);
    void loginWithAccountService();
    // False, with the alert that the action is not offered, on an edition without the service.
    bool offered();

    void raise(const platform::EventKey<platform::NoData>& event);

    AccountOp m_accountOp;
    std::shared_ptr<LoginModel> m_loginModel;
    std::shared_ptr<PlatformModel> m_platformModel;
};

} // namespace vexar
