// The top-up window's mediator: a product button starts the payment (the month card only in its
// last three days): on "ios" and "ios_t" straight to the store, whose service ends the wait (the
// wait window's own 20 s watchdog is taken off), on the other editions through an order of the
// game server; the purchase is kept with its buyer, so that the store's proof is named for them.
// With in-game payment off a notice offers the product's web page. The first-charge button claims
// gift 1 once the player has topped up, its pictures preview the rewards, and the pushes of VIP
// level, bought products and gift lists refresh the window while it is cached. Payment and claim
// take no second tap before the answer.
#pragma once

#include "mediators/PaidRequestGate.h"
#include "mediators/WndMediator.h"
#include "uis/vip/TopupWnd.h"

#include <memory>

namespace vexar {

class EquipConfig;
class ItemConfig;
class LoginModel;
class PayConfig;
class PilotConfig;
class PingModel;
class PlatformModel;
class SelfModel;
class VipConfig;

class TopupWndMediator : public WndMediator<TopupWnd> {
public:
    // A month card may be bought again once at most this much of it remains.
    static constexpr double MONTH_CARD_RENEWAL_SECONDS = 259200;
    static constexpr std::int32_t PREVIEW_ITEM = 3707;
    static constexpr std::int32_t PREVIEW_EQUIP = 2166;
    static constexpr std::int32_t PREVIEW_PILOT = 1418;
    static constexpr const char* OUTSIDE_SHOP_NOTICE =
        "当前支付不可用，可以在淘宝购买相应兑换码，在游戏设置中进行兑换，谢谢支持。";

    TopupWndMediator();

    // Whether the month card may be bought now.
    static bool monthCardBuyable(const PlayerVO& player, double serverTime);

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    void charge(std::int32_t button);
    void claimFirstCharge();
    void preview(const std::string& picture);
    void refresh();
    void alert(const std::string& text);

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PayConfig> m_payConfig;
    std::shared_ptr<VipConfig> m_vipConfig;
    std::shared_ptr<PingModel> m_pingModel;
    std::shared_ptr<PlatformModel> m_platformModel;
    std::shared_ptr<ItemConfig> m_itemConfig;
    std::shared_ptr<EquipConfig> m_equipConfig;
    std::shared_ptr<PilotConfig> m_pilotConfig;
    std::shared_ptr<LoginModel> m_loginModel;
    PaidRequestGate m_paidRequests;
};

} // namespace vexar
