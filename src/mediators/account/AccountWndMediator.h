// What the mediators of the three account windows share: the window kept while it is shown and
// its clicks heard, closing (the cache entry emptied, the window removed and disposed, so the
// next opening starts with empty inputs), the checks that end a click with a plain alert, and
// the account service's requests with the login record's user id and the model's token, sent
// through PlatformModel::accountOpForIOS after SHOW_WAIT. Typed passwords go out only as their
// MD5 digest.
#pragma once

#include "platform/container/Bean.h"
#include "platform/container/Wiring.h"
#include "platform/signal/Connection.h"
#include "uis/common/BaseWnd.h"

#include <any>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class ClickVO;
class LoginModel;
class PlatformModel;
class TQViewManager;

class AccountWndMediator : public platform::Bean {
public:
    void inject(platform::Injector& injector) override;

    // The digest as the account service keeps it: 32 lower-case hexadecimal digits.
    static std::string digestOf(const std::string& password);

protected:
    // cacheName: the window's entry in the window cache.
    explicit AccountWndMediator(std::string cacheName) : m_cacheName(std::move(cacheName)) {}

    template <typename Window> void wireWindow(platform::Wiring& wiring) {
        wiring.onViewAdded<Window>([this](const std::shared_ptr<Window>& window) { onAdded(window); });
        wiring.onViewRemoved<Window>([this](const std::shared_ptr<Window>&) { onRemoved(); });
    }
    // A click of the shown window other than CLICK_CLOSE.
    virtual void onWindowClick(const ClickVO& click) = 0;

    bool isShown() const { return m_view != nullptr; }
    void closeWindow();
    // False after raising the plain alert when the condition fails.
    bool check(bool condition, const std::string& alert);
    // SHOW_WAIT, then the operation with the parameters, the login record's userId and the
    // model's token.
    void sendSignedIn(std::int32_t operation, nlohmann::json parameters);

    std::shared_ptr<LoginModel> m_loginModel;

private:
    void onAdded(const std::shared_ptr<BaseWnd>& window);
    void onRemoved();
    void onClick(const std::any& value);

    std::string m_cacheName;
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<PlatformModel> m_platformModel;
    std::shared_ptr<BaseWnd> m_view;
    platform::ConnectionBag m_viewConnections;
};

} // namespace vexar
