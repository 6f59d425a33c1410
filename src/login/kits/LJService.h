// The platform service of the lj channel kit ("lj", "ljios"). The kit's login object (userID,
// channelID, token, productCode) is the login record; its logout goes back to the zone screen;
// its payment outcomes are shown to the player. The role is reported when a character is
// created, enters the game and reaches a level. A kit that throws on login leaves nobody logged
// in and the client running.
#pragma once

#include "launcher/kits/LJExtension.h"
#include "login/kits/ChannelKitService.h"

namespace vexar {

class SelfModel;

class LJService final : public ChannelKitService {
public:
    static constexpr const char* TOP_UP_DONE = "充值成功";
    static constexpr const char* TOP_UP_FAILED = "充值失败（";
    static constexpr const char* TOP_UP_FAILED_END = "）";
    static constexpr const char* MONTHLY_PACK = "星钻月度礼包";
    static constexpr const char* STAR_DIAMONDS = "星钻";
    static constexpr std::int32_t MONTHLY_PACK_ID = 7;
    static constexpr const char* NO_GUILD = "无帮派";

    // The kit is opened over the launcher's native extensions, or the one given is used.
    LJService(std::shared_ptr<LoginModel> loginModel, std::shared_ptr<SelfModel> selfModel,
              LJExtension* kit = nullptr);
    ~LJService() override;

    // The goods name the kit shows for a product.
    static std::string goodsName(std::int32_t productId);

    // Forgets the login and logs the kit out.
    void logout() override;
    void updateRoleData(std::int32_t code) override;

private:
    ChannelKit& kit() override { return *m_kit; }
    void listen() override;
    void kitLogin() override;
    void kitPay(const ChargeVO& item, const ZoneVO& zone) override;

    void onReport(const ChannelKit::Report& report);

    std::shared_ptr<SelfModel> m_selfModel;
    KitHandle<LJExtension> m_kit;
};

} // namespace vexar
