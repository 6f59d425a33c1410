#include "mediators/login/LoginWndMediator.h"

#include "common/ClickVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "global/ILauncher.h"
#include "launcher/Md5.h"
#include "login/LoginModel.h"
#include "models/PlatformModel.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "platform/text/Text.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/login/LoginWnd.h"
#include "views/TQViewManager.h"

#include <nlohmann/json.hpp>
#include <span>

namespace vexar {
namespace {

bool onAccountServiceEdition() {
    return GlobalConfig::g_Platform == "ios" || GlobalConfig::g_Platform == "ios_t";
}

// Passwords are kept and sent only as their digest.
std::string digestOf(const std::string& password) {
    return Md5::hex(std::span(reinterpret_cast<const std::uint8_t*>(password.data()), password.size()));
}

// The device's advertising identifier, which only the account service's editions ask for.
std::string idfa() {
    return onAccountServiceEdition() && GlobalConfig::g_Loader ? GlobalConfig::g_Loader->getIDFA() : std::string();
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

// The click's data as typed, or an empty record when the click carries none.
template <typename Data> Data typedData(const ClickVO& click) {
    const auto* data = std::any_cast<Data>(&click.data);
    return data ? *data : Data{};
}

} // namespace

LoginWndMediator::LoginWndMediator() = default;

LoginWndMediator::LoginWndMediator(AccountOp accountOp) : m_accountOp(std::move(accountOp)) {}

void LoginWndMediator::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_loginModel);
    injector.inject(m_platformModel);
    injector.inject(m_viewManager);
    if (!m_accountOp) {
        m_accountOp = [platformModel = m_platformModel](std::int32_t operation, const nlohmann::json& parameters) {
            platformModel->accountOpForIOS(operation, parameters);
        };
    }
}

void LoginWndMediator::wire(platform::Wiring& wiring) {
    wiring.onViewAdded<LoginWnd>([this](const std::shared_ptr<LoginWnd>& window) { onAdded(window); });
    wiring.onViewRemoved<LoginWnd>([this](const std::shared_ptr<LoginWnd>&) { onRemoved(); });
    wiring.on(EnumEventType::UPDATE_LOGIN, [this] {
        if (m_view) {
            m_view->update(m_loginModel->account);
        }
    });
    wiring.on(EnumEventType::REMOVE_LOGIN, [this] {
        if (m_view) {
            const auto window = m_view;
            m_viewManager->removeView(window, TQViewManager::UI_LAYER, false, true);
        }
    });
}

bool LoginWndMediator::isGuest(const std::string& account) {
    const std::string& prefix = GlobalString::VISITOR_PREFIX;
    return !prefix.empty() && account.find(prefix) != std::string::npos;
}

void LoginWndMediator::onAdded(const std::shared_ptr<LoginWnd>& window) {
    m_viewConnections.disconnectAll();
    m_view = window;
    m_viewConnections += window->addSignalListener(BaseWnd::CLICK, [this](const std::any& value) { onClick(value); });
}

void LoginWndMediator::onRemoved() {
    m_viewConnections.disconnectAll();
    m_view.reset();
}

void LoginWndMediator::onClick(const std::any& value) {
    const auto click = ClickVO::of(value);
    if (!click || !m_view) {
        return;
    }
    const std::string& type = click->type;
    if (type == LoginWnd::CLICK_LOGIN) {
        onLogin(*click);
    } else if (type == LoginWnd::CLICK_AUTOLOGIN) {
        onAutoLogin();
    } else if (type == LoginWnd::CLICK_REG) {
        onRegister(*click);
    } else if (type == LoginWnd::CLICK_SMS) {
        onSendCode(*click);
    } else if (type == LoginWnd::CLICK_RESET) {
        onReset(*click);
    }
}

void LoginWndMediator::onLogin(const ClickVO& click) {
    // Without data the remembered account logs in as it stands.
    const auto* typed = std::any_cast<LoginWnd::Account>(&click.data);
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

void LoginWndMediator::onAutoLogin() {
    if (!isGuest(m_loginModel->account)) {
        raise(EnumEventType::AUTO_REG);
        return;
    }
    auto confirm = ObjectPool::borrow<MessageVO>();
    confirm->init(GlobalString::VISITOR_RENEW, true, platform::DeferredEvent(EnumEventType::AUTO_REG));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, confirm);
}

void LoginWndMediator::onRegister(const ClickVO& click) {
    const auto typed = typedData<LoginWnd::Account>(click);
    const bool accountService = onAccountServiceEdition();
    if (!check(!typed.name.empty(), GlobalString::NEED_INPUT_ACCOUNT) ||
        (accountService && !check(platform::text::utf16Length(typed.name) >= MIN_ACCOUNT_LENGTH,
                                  GlobalString::ACCONT_SHORT)) ||
        (accountService && !check(!typed.pwd.empty(), GlobalString::NEED_INPUT_PWD))) {
        return;
    }
    LoginModel& model = *m_loginModel;
    model.snsID = typed.name;
    model.account = typed.name;
    model.passwd = digestOf(typed.pwd);
    raise(EnumEventType::SHOW_WAIT);
    m_accountOp(PlatformModel::IOS_REG, {{"username", model.account}, {"password", model.passwd}, {"idfa", idfa()}});
}

void LoginWndMediator::onSendCode(const ClickVO& click) {
    const auto typed = typedData<LoginWnd::SmsRequest>(click);
    if (!check(!typed.username.empty(), GlobalString::NEED_INPUT_ACCOUNT) ||
        !check(!typed.mobile.empty(), NEED_INPUT_MOBILE)) {
        return;
    }
    raise(EnumEventType::SHOW_WAIT);
    m_accountOp(PlatformModel::IOS_VERIFY, {{"username", typed.username}, {"mobile", typed.mobile}});
}

void LoginWndMediator::onReset(const ClickVO& click) {
    const auto typed = typedData<LoginWnd::ResetRequest>(click);
    if (!check(!typed.username.empty(), GlobalString::NEED_INPUT_ACCOUNT) ||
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

bool LoginWndMediator::check(bool condition, const std::string& alert) {
    if (!condition) {
        auto message = ObjectPool::borrow<MessageVO>();
        message->init(alert);
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, message);
    }
    return condition;
}

void LoginWndMediator::raise(const platform::EventKey<platform::NoData>& event) {
    m_dispatcher->dispatch(event);
}

} // namespace vexar
