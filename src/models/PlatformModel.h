// The edition's login and payment kit behind one model: it has the kit made for the platform key
// fixed at start-up (GlobalConfig::g_Platform), owns it for the life of the process and passes
// the client's calls on to it; which kit an edition has is the start-up's choice (KitSelection).
// Without a kit for the key the model counts as logged in, has no login record, and its start
// raises SHOW_ZONE at once, so the server selection never waits. A model bean; the last start-up
// step calls init(), the login, top-up, settings and quitting features call the rest.
#pragma once

#include "global/NewLoginHooks.h"
#include "platform/container/Bean.h"
#include "services/IPlatformService.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class LoginModel;
class PayConfig;
class SelfModel;
class SocketService;

class PlatformModel : public platform::Bean {
public:
    // Makes the kit for a platform key, or none; it may read the model's beans.
    using ServiceFactory = std::function<std::unique_ptr<IPlatformService>(const std::string& platformKey,
                                                                           PlatformModel& model)>;

    explicit PlatformModel(ServiceFactory factory);
    ~PlatformModel() override;

    void inject(platform::Injector& injector) override;
    // Makes the kit for GlobalConfig::g_Platform; nothing is called on it and nothing is raised.
    void postConstruct() override;

    // Starts the kit with the shared dispatcher; without one raises SHOW_ZONE at once.
    void init();
    // Starts the kit's login and makes the login type "sns", also when the kit already holds a
    // login; without a kit nothing changes.
    void login();
    void logout();
    void pay(const ChargeVO& item);
    void showPF(bool show);
    void updateRoleData(std::int32_t code);
    // Null without a kit.
    std::shared_ptr<const nlohmann::json> data() const;
    // True without a kit.
    bool isLogined() const;

    // The operations of the operator's account service (accountOpForIOS).
    static constexpr std::int32_t IOS_REG = 0;
    static constexpr std::int32_t IOS_LOGIN = 1;
    static constexpr std::int32_t IOS_AUTOREG = 2;
    static constexpr std::int32_t IOS_AUTOLOGIN = 3;
    static constexpr std::int32_t IOS_VERIFY = 7;
    static constexpr std::int32_t IOS_RESETPWD = 8;

    // For the operator's account service (NuvelIOSService::accountOp), for the login server's
    // verdict on the PP kit's login and for the Nuvel kit's customer-service messages: each
    // reaches only that one kit; with any other kit or none nothing is sent, raised or shown.
    void accountOpForIOS(std::int32_t operation, const nlohmann::json& parameters);
    void loginVerify(bool accepted);
    void showIM();

    IPlatformService* service() const { return _service.get(); }
    const std::shared_ptr<SocketService>& socketServ() const { return m_socketServ; }
    const std::shared_ptr<LoginModel>& loginModel() const { return m_loginModel; }
    const std::shared_ptr<SelfModel>& selfModel() const { return m_selfModel; }
    // The top-up products, null in a container without the tables; of the kits only the operator's
    // iOS service reads it, for its sales figures.
    const std::shared_ptr<PayConfig>& payConfig() const { return m_payConfig; }

    // The pay item being bought: the top-up window stores it, the pay-order answer fills its
    // order id and pays with it.
    std::shared_ptr<ChargeVO> currItem;

private:
    ServiceFactory m_factory;
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<LoginModel> m_loginModel;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<SocketService> m_socketServ;
    std::shared_ptr<PayConfig> m_payConfig;
    std::unique_ptr<IPlatformService> _service;

    // No product of the last account stays the one being paid.
    NewLoginHooks::Held m_newLogin =
        NewLoginHooks::hold(NewLoginHooks::Turn::Account, "PlatformModel", [this] { currItem = nullptr; });
};

} // namespace vexar
