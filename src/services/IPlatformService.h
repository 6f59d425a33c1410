// The login and payment kit of one edition: a store's or publisher's native kit, or the
// operator's account service. PlatformModel chooses one by the platform key and is the only
// way the rest of the client reaches it.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>

namespace platform {
class EventDispatcher;
}

namespace vexar {

// The pay item being bought (models/vo/ChargeVO.h).
class ChargeVO;

class IPlatformService {
public:
    // What updateRoleData reports.
    static constexpr std::int32_t ROLE_ZONE_CHOSEN = 0;
    static constexpr std::int32_t ROLE_CREATED = 1;
    static constexpr std::int32_t ROLE_ENTERED_GAME = 2;
    static constexpr std::int32_t ROLE_LEVEL_UP = 3;

    virtual ~IPlatformService() = default;

    // Keeps the dispatcher, attaches to the native kit's events and raises SHOW_ZONE once the
    // server selection may be shown.
    virtual void init(platform::EventDispatcher& dispatcher) = 0;
    // Starts the platform login; its outcome arrives later through the kit and fills data().
    virtual void login() = 0;
    // Forgets the login: data() becomes null.
    virtual void logout() = 0;
    virtual void pay(const ChargeVO& item) = 0;
    // Shows or hides the platform's own toolbar or pages, where it has any.
    virtual void showPF(bool show) = 0;
    virtual void updateRoleData(std::int32_t code) = 0;
    // The kit's login record, with members of the kit's own; null before a login.
    virtual std::shared_ptr<const nlohmann::json> data() const = 0;
    virtual bool isLogined() const = 0;

    // What only one kit does; every other kit ignores it. The operator's account service runs an
    // account operation (PlatformModel::IOS_REG and the rest) with its parameters, the PP kit
    // takes the login server's verdict on its login, the Nuvel kit shows its customer-service
    // messages.
    virtual void accountOp(std::int32_t, const nlohmann::json&) {}
    virtual void loginVerify(bool) {}
    virtual void showIM() {}
};

} // namespace vexar
