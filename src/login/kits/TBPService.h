// The platform service of the Tongbu store's kit ("tbp"). The kit keeps the login itself: whether
// one is held is asked of the kit, and a login notification whose result is 0 takes the kit's
// user and session as the login record (uid, session) and shows the kit's toolbar. Logging out
// asks the kit, whose logout notification then goes back to the zone screen. Every notification
// is logged with its code and level.
#pragma once

#include "launcher/kits/TBPExtension.h"
#include "login/kits/ChannelKitService.h"

namespace vexar {

class TBPService final : public ChannelKitService {
public:
    static constexpr const char* LOGIN_NOTIFICATION = "kTBLoginNotification";
    static constexpr const char* LOGOUT_NOTIFICATION = "kTBUserLogoutNotification";

    // The kit is opened over the launcher's native extensions, or the one given is used.
    explicit TBPService(std::shared_ptr<LoginModel> loginModel, TBPExtension* kit = nullptr);
    ~TBPService() override;

    // The kit is logged out; the login record stays until the kit logs in anew.
    void logout() override;
    void showPF(bool show) override;
    bool isLogined() const override { return m_kit->isLogined(); }

private:
    ChannelKit& kit() override { return *m_kit; }
    void listen() override;
    void kitLogin() override { m_kit->TBLogin(0); }
    void kitPay(const ChargeVO& item, const ZoneVO& zone) override;

    void onNotification(const platform::NativeStatus& status);

    KitHandle<TBPExtension> m_kit;
};

} // namespace vexar
