// What the mediators of the three account windows share: closing (the cache entry emptied, the
// window removed and disposed, so the next opening starts with empty inputs), and the account
// service's requests with the login record's user id and the model's token, sent through
// PlatformModel::accountOpForIOS after SHOW_WAIT. Typed passwords go out only as their MD5
// digest.
#pragma once

#include "mediators/WndMediator.h"
#include "views/WindowOpener.h"

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace vexar {

class LoginModel;
class PlatformModel;

// The account service's requests of a signed-in player, for AccountWndMediator.
class AccountRequests {
public:
    // The digest as the account service keeps it: 32 lower-case hexadecimal digits.
    static std::string digestOf(const std::string& password);

    void inject(platform::Injector& injector);
    // SHOW_WAIT, then the operation with the parameters, the login record's userId and the
    // model's token.
    void sendSignedIn(platform::EventDispatcher& dispatcher, std::int32_t operation,
                      const nlohmann::json& parameters) const;
    const LoginModel& loginModel() const { return *m_loginModel; }

private:
    std::shared_ptr<LoginModel> m_loginModel;
    std::shared_ptr<PlatformModel> m_platformModel;
};

template <typename Window> class AccountWndMediator : public WndMediator<Window> {
protected:
    AccountWndMediator() {
        this->onClick(Window::CLICK_CLOSE, [this] { closeWindow(); });
    }

    void onInject(platform::Injector& injector) override { m_requests.inject(injector); }

    void closeWindow() {
        if (!this->view()) {
            return;
        }
        forgetWindow<Window>();
        this->closeView({.release = true});
    }

    void sendSignedIn(std::int32_t operation, const nlohmann::json& parameters) const {
        m_requests.sendSignedIn(*this->m_dispatcher, operation, parameters);
    }
    const LoginModel& loginModel() const { return m_requests.loginModel(); }

private:
    AccountRequests m_requests;
};

} // namespace vexar
