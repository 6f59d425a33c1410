// The platform service of the 91 store's kit ("bd91"). The kit keeps the login itself: whether
// one is held is asked of the kit. Its login notification decides by its error element: 0 takes
// the kit's user and session as the login record (uid, session), -12 goes back to the zone screen;
// the kit's start notification shows the zone screen. Every notification is logged with its code
// and level.
#pragma once

#include "launcher/kits/BD91Extension.h"
#include "login/kits/ChannelKitService.h"

namespace vexar {

class BD91Service final : public ChannelKitService {
public:
    static constexpr const char* INIT_NOTIFICATION = "kNdCPInitDidFinishNotification";
    static constexpr const char* LOGIN_NOTIFICATION = "kNdCPLoginNotification";
    static constexpr std::int32_t LOGGED_IN = 0;
    static constexpr std::int32_t LOGIN_ENDED = -12;

    // The kit is opened over the launcher's native extensions, or the one given is used.
    explicit BD91Service(std::shared_ptr<LoginModel> loginModel, BD91Extension* kit = nullptr);
    ~BD91Service() override;

    // Forgets the login and logs the kit out.
    void logout() override;
    void showPF(bool show) override;
    bool isLogined() const override { return m_kit->isLogined(); }

private:
    ChannelKit& kit() override { return *m_kit; }
    void listen() override;
    void kitLogin() override { m_kit->NdLogin(0); }
    void kitPay(const ChargeVO& item, const ZoneVO& zone) override;

    void onNotification(const platform::NativeStatus& status);

    KitHandle<BD91Extension> m_kit;
};

} // namespace vexar
