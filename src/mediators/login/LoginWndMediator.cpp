#include "mediators/login/LoginWndMediator.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "global/ILauncher.h"
#include "launcher/Md5.h"
#include "login/LoginModel.h"
#include "login/NuvelIOSService.h"
#include "models/PlatformModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/text/Text.h"
#include "tqfw/util/ObjectPool.h"

#include <nlohmann/json.hpp>
#include <span>

namespace vexar {
namespace {

bool onAccountServiceEdition() {
    return NuvelIOSService::servesEdition();
}

// Passwords are kept and sent only as their digest.
std::string digestOf(const std::string& password) {
    return Md5::hex(std::span(reinterpret_cast<const std::uint8_t*>(password.data()), password.size()));
}

// The device's advertising identifier, which only the account service's editions ask for.
std::string idfa() {
    return GlobalConfig::g_Loader ? GlobalConfig::g_Loader->getIDFA() : std::string();
}

// A guest's account service id: the name's text after its first "@", up to a next "@".
std::string guestUserId(const std::string& account) {
    const std::size_t at = account.find('@');
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t next = account.find('@', at + 1);
    return account.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
}

} // namespace

LoginWndMediator::LoginWndMediator() : LoginWndMediator(AccountOp{}) {}

LoginWndMediator::LoginWndMediator(AccountOp accountOp) : m_accountOp(std::move(accountOp)) {
    onClick(LoginWnd::CLICK_LOGIN, [this](const std::optional<LoginWnd::Account>& typed) { onLogin(typed); });
    onClick(LoginWnd::CLICK_AUTOLOGIN, [this] { onAutoLogin(); });
    onClick(LoginWnd::CLICK_REG, [this](const LoginWnd::Account& typed) { onRegisterAccount(typed); });
    onClick(LoginWnd::CLICK_SMS, [this](const LoginWnd::SmsRequest& typed) { onSendCode(typed); });
    onClick(LoginWnd::CLICK_RESET, [this](const LoginWnd::ResetRequest& typed) { onReset(typed); });
}

void LoginWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_loginModel);
    injector.inject(m_platformModel);
    if (!m_accountOp) {
        m_accountOp = [platformModel = m_platformModel](std::int32_t operation, const nlohmann::json& parameters) {
            platformModel->accountOpForIOS(operation, parameters);
        };
    }
}

void LoginWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_LOGIN, [this] {
        if (view()) {
            view()->update(m_loginModel->account);
        }
    });
    wiring.on(EnumEventType::REMOVE_LOGIN, [this] { closeView({.release = true}); });
}

bool LoginWndMediator::isGuest(const std::string& account) {
    const std::string& prefix = GlobalString::VISITOR_PREFIX;
    return !prefix.empty() && account.find(prefix) != std::string::npos;
}

// Without a typed account the remembered account logs in as it stands.
void LoginWndMediator::onLogin(const std::optional<LoginWnd::Account>& typed) {
    const bool accountService = onAccountServiceEdition();
    if (typed && (!check(!typed->name.empty(), GlobalString::NEED_INPUT_ACCOUNT) ||
                  (accountService && !check(!typed->pwd.empty(), GlobalString::NEED_INPUT_PWD)))) {
        return;
    }
    LoginModel& model = *m_loginModel;
    model.loginType = LoginModel::LOCAL;
    if (typed) {
        model.account = typed->name;
        model.snsID = typed->name;
        model.passwd = digestOf(typed->pwd);
        if (!accountService) {
            model.storeAccount(model.account);
            model.storePassword(model.passwd);
        }
    }
    if (accountService) {
        loginWithAccountService();
    } else {
        raise(EnumEventType::CONNECT_LS);
    }
    raise(EnumEventType::SHOW_WAIT);
}

void LoginWndMediator::loginWithAccountService() {
    LoginModel& model = *m_loginModel;
    model.loginType = LoginModel::SNS;
    if (isGuest(model.account)) {
        m_accountOp(PlatformModel::IOS_AUTOLOGIN,
                    {{"userId", guestUserId(model.account)}, {"token", model.token}, {"idfa", idfa()}});
    } else {
        m_accountOp(PlatformModel::IOS_LOGIN, {{"username", model.account}, {"password", model.passwd}});
    }
}

bool LoginWndMediator::offered() {
    return check(onAccountServiceEdition(), GlobalString::NOT_OPEN);
}

void LoginWndMediator::onAutoLogin() {
    if (!offered()) {
        return;
    }
    if (!isGuest(m_loginModel->account)) {
        raise(EnumEventType::AUTO_REG);
        return;
    }
    auto confirm = ObjectPool::borrow<MessageVO>();
    confirm->init(GlobalString::VISITOR_RENEW, true, platform::DeferredEvent(EnumEventType::AUTO_REG));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, confirm);
}

void LoginWndMediator::onRegisterAccount(const LoginWnd::Account& typed) {
    if (!offered() || !check(!typed.name.empty(), GlobalString::NEED_INPUT_ACCOUNT) ||
        !check(platform::text::utf16Length(typed.name) >= MIN_ACCOUNT_LENGTH, GlobalString::ACCONT_SHORT) ||
        !check(!typed.pwd.empty(), GlobalString::NEED_INPUT_PWD)) {
        return;
    }
    LoginModel& model = *m_loginModel;
    model.snsID = typed.name;
    model.account = typed.name;
    model.passwd = digestOf(typed.pwd);
    raise(EnumEventType::SHOW_WAIT);
    m_accountOp(PlatformModel::IOS_REG, {{"username", model.account}, {"password", model.passwd}, {"idfa", idfa()}});
}

void LoginWndMediator::onSendCode(const LoginWnd::SmsRequest& typed) {
    if (!offered() || !check(!typed.username.empty(), GlobalString::NEED_INPUT_ACCOUNT) ||
        !check(!typed.mobile.empty(), NEED_INPUT_MOBILE)) {
        return;
    }
    raise(EnumEventType::SHOW_WAIT);
    m_accountOp(PlatformModel::IOS_VERIFY, {{"username", typed.username}, {"mobile", typed.mobile}});
}

void LoginWndMediator::onReset(const LoginWnd::ResetRequest& typed) {
    if (!offered() || !check(!typed.username.empty(), GlobalString::NEED_INPUT_ACCOUNT) ||
        !check(!typed.mobile.empty(), NEED_INPUT_MOBILE) || !check(!typed.verifyCode.empty(), NEED_INPUT_CODE) ||
        !check(!typed.newpassword.empty(), GlobalString::NEED_INPUT_PWD)) {
        return;
    }
    raise(EnumEventType::SHOW_WAIT);
    m_accountOp(PlatformModel::IOS_RESETPWD, {{"username", typed.username},
                                              {"newpassword", digestOf(typed.newpassword)},
                                              {"mobile", typed.mobile},
                                              {"verifyCode", typed.verifyCode}});
}

void LoginWndMediator::raise(const platform::EventKey<platform::NoData>& event) {
    m_dispatcher->dispatch(event);
}

} // namespace vexar
