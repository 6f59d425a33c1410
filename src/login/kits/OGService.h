// The platform service of the partner channels' kit ("uc", "qihu", "xiaomi", "youku"). Its login
// text ("token,uid", on "xiaomi" through the signal possibly ",zone" after them) fills the login
// record's token and uid; a zone named by the Xiaomi login becomes the current zone. The kit's
// logout goes back to the zone screen. The role is reported to the kit: only the zone before the
// server selection, the whole role after it. Payments carry the channel's code.
#pragma once

#include "launcher/kits/OGExtension.h"
#include "login/kits/ChannelKitService.h"

namespace vexar {

class SelfModel;

class OGService final : public ChannelKitService {
public:
    // The kit is opened over the launcher's native extensions, or the one given is used.
    OGService(std::shared_ptr<LoginModel> loginModel, std::shared_ptr<SelfModel> selfModel,
              OGExtension* kit = nullptr);
    ~OGService() override;

    // The channel's code in payments: "8" uc, "9" xiaomi, "10" qihu, "16" youku; empty for
    // another key.
    static std::string channelCode(const std::string& platformKey);

    // Forgets the login and logs the kit out.
    void logout() override;
    void showPF(bool show) override { m_kit->showIcon(show); }
    void updateRoleData(std::int32_t code) override;

private:
    ChannelKit& kit() override { return *m_kit; }
    void listen() override;
    void kitLogin() override { m_kit->login(); }
    void kitPay(const ChargeVO& item, const ZoneVO& zone) override;

    void onLogin(const std::string& text, bool fromSignal);
    void chooseZone(const std::string& field);

    std::shared_ptr<SelfModel> m_selfModel;
    KitHandle<OGExtension> m_kit;
};

} // namespace vexar
