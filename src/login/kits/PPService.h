// The platform service of the PP store's kit ("pp"). The kit's login token is the login record,
// sent whole to the login server; the kit's logout ends the game and goes back to the zone screen,
// and the login server's verdict on the login is passed back to the kit.
#pragma once

#include "launcher/kits/PPExtension.h"
#include "login/kits/ChannelKitService.h"

namespace vexar {

class PPService final : public ChannelKitService {
public:
    // The kit is opened over the launcher's native extensions, or the one given is used.
    explicit PPService(std::shared_ptr<LoginModel> loginModel, PPExtension* kit = nullptr);
    ~PPService() override;

    // Forgets the login and logs the kit out.
    void logout() override;
    // Shows the kit's centre; hiding it does nothing.
    void showPF(bool show) override;
    // Whether the login server accepted the kit's login.
    void loginVerify(bool accepted) override;

private:
    ChannelKit& kit() override { return *m_kit; }
    void listen() override;
    void kitLogin() override { m_kit->login(); }
    void kitPay(const ChargeVO& item, const ZoneVO& zone) override;

    KitHandle<PPExtension> m_kit;
};

} // namespace vexar
