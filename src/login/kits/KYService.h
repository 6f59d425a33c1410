// The platform service of the Kuaiyong store's kit ("ky"). The kit's login (and quick login)
// token becomes the token of the login record; the kit's logout drops it and goes back to the
// zone screen. Logging out asks the kit; the record stays until the kit reports its logout.
#pragma once

#include "launcher/kits/KYExtension.h"
#include "login/kits/ChannelKitService.h"

namespace vexar {

class KYService final : public ChannelKitService {
public:
    // The kit is opened over the launcher's native extensions, or the one given is used.
    explicit KYService(std::shared_ptr<LoginModel> loginModel, KYExtension* kit = nullptr);
    ~KYService() override;

    void logout() override { m_kit->logout(); }
    // Shows the kit's settings; hiding does nothing.
    void showPF(bool show) override;

private:
    ChannelKit& kit() override { return *m_kit; }
    void listen() override;
    void kitLogin() override { m_kit->login(); }
    void kitPay(const ChargeVO& item, const ZoneVO& zone) override;

    KitHandle<KYExtension> m_kit;
};

} // namespace vexar
