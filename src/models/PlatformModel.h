// The edition's login and payment kit behind one model: it chooses the kit by the platform key
// fixed at start-up (GlobalConfig::g_Platform), owns it for the life of the process and passes
// the client's calls on to it. Without a kit for the key the model counts as logged in, has no
// login record, and its start raises SHOW_ZONE at once, so the server selection never waits.
// A model bean; the last start-up step calls init(), the login, top-up, settings and quitting
// features call the rest.
#pragma once

#include "platform/container/Bean.h"
#include "services/IPlatformService.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class SocketService;

class PlatformModel : public platform::Bean {
public:
    // Makes the kit for a platform key, or none; it may read the model's beans.
    using ServiceFactory = std::function<std::unique_ptr<IPlatformService>(const std::string& platformKey,
                                                                           PlatformModel& model)>;

    // Chooses by selectService.
    PlatformModel();
    explicit PlatformModel(ServiceFactory factory);
    ~PlatformModel() override;

    // The kit that the selection names for a key (exact, case-sensitive), such as
    // "RivmoService" for "and_eur"; empty for a key without one, "tolque" among them.
    static std::string_view kitFor(std::string_view platformKey);
    // The selection as the client runs it: the kit kitFor names, once that kit is built.
    static std::unique_ptr<IPlatformService> selectService(const std::string& platformKey,
                                                           PlatformModel& model);

    void inject(platform::Injector& injector) override;
    // Makes the kit for GlobalConfig::g_Platform; nothing is called on it and nothing is raised.
    void postConstruct() override;

    // Starts the kit with the shared dispatcher; without one raises SHOW_ZONE at once.
    void init();
    void login();
    void logout();
    void pay(const ChargeVO& item);
    void showPF(bool show);
    void updateRoleData(std::int32_t code);
    // Null without a kit.
    std::shared_ptr<const nlohmann::json> data() const;
    // True without a kit.
    bool isLogined() const;

    IPlatformService* service() const { return _service.get(); }
    const std::shared_ptr<SocketService>& socketServ() const { return m_socketServ; }

    // The pay item being bought: the top-up window stores it, the pay-order answer fills its
    // order id and pays with it.
    std::shared_ptr<ChargeVO> currItem;

private:
    ServiceFactory m_factory;
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<SocketService> m_socketServ;
    std::unique_ptr<IPlatformService> _service;
};

} // namespace vexar
