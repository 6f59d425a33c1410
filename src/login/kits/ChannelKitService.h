// What the platform services of the Chinese editions' store and channel kits have in common:
// the kit's login record held in memory (never stored, never logged) until the login server has
// read it, the kit asked for a login only while none is held, the start that listens to the
// kit and shows the zone screen, a payment only in a chosen zone, and the alerts and the quit to
// the zone screen that the kits' reports lead to. Each derived class speaks to its own kit.
#pragma once

#include "launcher/kits/ChannelKit.h"
#include "platform/signal/Connection.h"
#include "services/IPlatformService.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class EventDispatcher;
class NativeExtensions;
struct NativeStatus;
} // namespace platform

namespace vexar {

class LoginModel;
class ZoneVO;

class ChannelKitService : public IPlatformService {
public:
    // Keeps the dispatcher, listens to the kit, makes the kit's start calls, raises SHOW_ZONE.
    void init(platform::EventDispatcher& dispatcher) final;
    // Asks the kit for a login while none is held.
    void login() override;
    // Without a current zone the payment is refused with an error log.
    void pay(const ChargeVO& item) final;
    void showPF(bool) override {}
    void updateRoleData(std::int32_t) override {}
    std::shared_ptr<const nlohmann::json> data() const final { return m_data; }
    bool isLogined() const override { return m_data != nullptr; }

    // The whole number in the first element of that name of an XML text, or none when the text
    // is no XML or the element holds no such number.
    static std::optional<std::int32_t> xmlNumber(const std::string& xml, const char* element);

protected:
    explicit ChannelKitService(std::shared_ptr<LoginModel> loginModel);

    // The kit a service speaks to: the one given (tests give a fake), or one opened over the
    // launcher's native extensions and owned here.
    template <typename Kit> class KitHandle {
    public:
        explicit KitHandle(Kit* given)
            : m_own(given ? nullptr : std::make_unique<Kit>(launcherNatives())), m_kit(given ? given : m_own.get()) {}

        Kit& operator*() const { return *m_kit; }
        Kit* operator->() const { return m_kit; }

    private:
        std::unique_ptr<Kit> m_own;
        Kit* m_kit;
    };

    virtual ChannelKit& kit() = 0;
    // Attaches the handlers of the kit's reports (onNamed, onStatus, onSignal).
    virtual void listen() = 0;
    virtual void startCalls() {}
    virtual void kitLogin() = 0;
    virtual void kitPay(const ChargeVO& item, const ZoneVO& zone) = 0;

    void onNamed(const std::string& report, std::function<void(const std::string& data)> handler);
    void onStatus(std::function<void(const platform::NativeStatus& status)> handler);
    void onSignal(std::function<void(const ChannelKit::Report& report)> handler);

    void hold(nlohmann::json record);
    // The record held, or an empty object, with the member set: for kits whose reports fill the
    // login record member by member.
    void holdMember(const std::string& member, nlohmann::json value);
    void drop() { m_data.reset(); }
    // Back to the zone screen without a platform logout.
    void quitToZones();
    void alert(const std::string& text);
    template <typename T> void raise(const platform::EventKey<T>& key, std::type_identity_t<T> data) {
        raise(platform::Event(key.name(), std::any(std::move(data))));
    }
    void raise(const platform::EventKey<platform::NoData>& key) { raise(platform::Event(key.name())); }

    LoginModel& loginModel() const { return *m_loginModel; }
    // The current zone's id, 0 without one.
    std::int32_t currentZoneId() const;

private:
    static platform::NativeExtensions& launcherNatives();
    void raise(const platform::Event& event);

    std::shared_ptr<LoginModel> m_loginModel;
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<const nlohmann::json> m_data;
    platform::ConnectionBag m_reports;
};

} // namespace vexar
