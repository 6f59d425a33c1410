// The platform service of the operator's own Android kit ("nuvel", "and_t", "and_mycard"). The
// kit's login record (userid, token, tokenExpire, sign) is held for the login server; an account
// that came through a partner channel (its userid "uc^...", "xm^...", "360^...", "yk^..." or
// "bd^...") lists the zones of the account type "andex", any other those of "and", and its
// payments go to the zone's id plus 100 (outside the store-review zone 999). While logged in or
// trying to, the kit is asked every two minutes for new customer-service messages. On "and_t" a
// Google Play purchase the kit reports goes to the game server as U2CHANEL_NMID_GooglePay.
#pragma once

#include "launcher/kits/NuvelExtension.h"
#include "login/kits/ChannelKitService.h"

namespace platform {
class Timer;
}

namespace vexar {

class NuvelService final : public ChannelKitService {
public:
    static constexpr double POLL_MS = 120000;
    static constexpr std::int32_t AUDIT_ZONE = 999;
    static constexpr std::int32_t CHANNEL_ZONE_OFFSET = 100;
    // Account types of the zone list.
    static constexpr const char* OWN_ACCOUNTS = "and";
    static constexpr const char* CHANNEL_ACCOUNTS = "andex";

    // The kit is opened over the launcher's native extensions, or the one given is used.
    explicit NuvelService(std::shared_ptr<LoginModel> loginModel, NuvelExtension* kit = nullptr);
    ~NuvelService() override;

    // "andex" for an id of exactly two "^"-parts whose first names a partner channel, else "and".
    static std::string accountType(const std::string& userid);
    // The zone the kit's payment names for a zone of the account type.
    static std::int32_t paymentZone(std::int32_t zoneId, const std::string& accountType);

    // Asks the kit for a login while none is held, and (re)starts the message polling.
    void login() override;
    // Forgets the login and stops the polling; the kit is not told.
    void logout() override;
    // Also the token must be there.
    bool isLogined() const override;
    // The kit's customer-service messages.
    void showIM() override;

private:
    ChannelKit& kit() override { return *m_kit; }
    void listen() override;
    void kitLogin() override { m_kit->login(); }
    void kitPay(const ChargeVO& item, const ZoneVO& zone) override;

    void onLogin(const std::string& data);
    void onPaid(const std::string& data);

    KitHandle<NuvelExtension> m_kit;
    std::unique_ptr<platform::Timer> m_poll;
    platform::ScopedConnection m_pollTick;
};

} // namespace vexar
