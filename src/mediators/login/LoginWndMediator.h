// The login window's mediator: it checks what the player typed (an alert for the first check
// that fails, and then nothing is stored, sent or raised), turns typed passwords into their MD5
// digests, keeps the account in the login model and in storage (the name in the local store,
// the digest only in the protected store) and starts the login: with the login server at once,
// or on "ios" and "ios_t" through the operator's account service, which also registers, logs in
// guests, sends codes and resets passwords. It refreshes the window on UPDATE_LOGIN and closes
// and disposes it on REMOVE_LOGIN.
#pragma once

#include "platform/container/Bean.h"
#include "platform/events/EventKey.h"
#include "platform/signal/Connection.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class ClickVO;
class LoginModel;
class LoginWnd;
class PlatformModel;
class TQViewManager;

class LoginWndMediator : public platform::Bean {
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

    void inject(platform::Injector& injector) override;
    void wire(platform::Wiring& wiring) override;

    // Whether the account name is a guest's: it holds the guest prefix of the language of the
    // run (VISITOR_PREFIX). Without a prefix no account is a guest's.
    static bool isGuest(const std::string& account);

private:
    void onAdded(const std::shared_ptr<LoginWnd>& window);
    void onRemoved();
    void onClick(const std::any& value);
    void onLogin(const ClickVO& click);
    void onAutoLogin();
    void onRegister(const ClickVO& click);
    void onSendCode(const ClickVO& click);
    void onReset(const ClickVO& click);
    void loginWithAccountService();

    // Shows the text as a plain alert when the condition fails; returns the condition.
    bool check(bool condition, const std::string& alert);
    void raise(const platform::EventKey<platform::NoData>& event);

    AccountOp m_accountOp;
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<LoginModel> m_loginModel;
    std::shared_ptr<PlatformModel> m_platformModel;
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<LoginWnd> m_view;
    platform::ConnectionBag m_viewConnections;
};

} // namespace vexar
