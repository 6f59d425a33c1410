// What the overseas publisher's two kits (RivmoService on Android, RivmoIOSService on iOS) have
// in common as platform services: the kit's login result held in memory until the login server
// has read it, the kit asked for a login only while none is held, a top-up order handed to the
// kit's payment, and the level reports at a fixed set of levels. Each kit names its own calls and
// reports; the derived class speaks to it. The login result is never stored and never logged.
#pragma once

#include "platform/signal/Connection.h"
#include "services/IPlatformService.h"

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace platform {
class EventDispatcher;
struct NativeStatus;
} // namespace platform

namespace vexar {

class LoginModel;
class NativeExtension;
class SelfModel;

class PublisherKitService : public IPlatformService {
public:
    // The store's product ids: this prefix and the product's id, two digits at least.
    static constexpr const char* PRODUCT_PREFIX = "me.brennix.halden.diamond";

    // "me.brennix.halden.diamond07" for product 7; an id of three digits or more is written
    // whole.
    static std::string productID(std::int32_t id);
    // The step the kit is told for a report, or none when the code and level make none: "1" for
    // a new character, "2" to "9" for reaching levels 3, 5, 10, 20, 30, 50, 70 and 90.
    static std::optional<std::string> levelStep(std::int32_t code, std::int32_t level);

    // Listens to the kit, keeps the dispatcher and raises SHOW_ZONE.
    void init(platform::EventDispatcher& dispatcher) final;
    // Asks the kit for a login while no login result is held.
    void login() final;
    // Forgets the login result; the kit is not told.
    void logout() final;
    // The product's order id comes from the game server's pay-order answer.
    void pay(const ChargeVO& item) final;
    void showPF(bool) final {}
    void updateRoleData(std::int32_t code) final;
    std::shared_ptr<const nlohmann::json> data() const final { return m_data; }
    bool isLogined() const final { return m_data != nullptr; }

protected:
    PublisherKitService(std::shared_ptr<SelfModel> selfModel, std::shared_ptr<LoginModel> loginModel);

    // What the kit is asked to do, in its own calls.
    struct Payment {
        std::string serverID;
        std::string orderID;
        std::string gameGoodsID;
        std::string goodsName;
        double goodsPrice = 0;
    };

    // The kit object, or null where the launcher has none (logged once by init).
    virtual NativeExtension* kit() = 0;
    virtual void kitLogin() = 0;
    virtual void kitPay(const Payment& payment) = 0;
    virtual void kitLevelReport(const std::string& step, std::int32_t level, const std::string& serverID,
                                const std::string& character) = 0;
    virtual void onKitStatus(const platform::NativeStatus& status) = 0;

    // The kit's login payload as one JSON object, or none (logged without the payload, which
    // carries the token) when it is no such text.
    static std::optional<nlohmann::json> parseLogin(const std::string& payload);
    void hold(nlohmann::json login);
    void drop() { m_data.reset(); }
    // The kit ended the login: back to the zone screen, without a platform logout.
    void quitToZones();

private:
    std::string currentZoneId() const;

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<LoginModel> m_loginModel;
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<const nlohmann::json> m_data;
    platform::ScopedConnection m_kitStatus;
};

} // namespace vexar
