// What the market does: closing goes to the city; a card's view shows the goods (a VIP pack its
// bundle under "Giftpack Preview", an item the item preview, a mech, pilot or piece of equipment
// its own preview); buying opens the buy dialog, or, for the limited shop, checks the window, the
// purchases left and the VIP level and buys one unit at once. While bound it redraws on
// UPDATE_MARKET, shows the gold on UPDATE_MONEY and the time left on UPDATE_SERVER_TIME. When the
// window leaves the display for good, its tabs and their pages go with it.
#pragma once

#include "mediators/PaidRequestGate.h"
#include "mediators/WndMediator.h"
#include "uis/market/MarketWnd.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace vexar {

class PingModel;
class SelfModel;
class ShopConfig;
class ShopVO;
class VipitemConfig;

class MarketWndMediator : public WndMediator<MarketWnd> {
public:
    MarketWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;
    void onRemove() override;

private:
    void preview(const std::shared_ptr<ShopVO>& row);
    void buy(const std::shared_ptr<ShopVO>& row);
    void alert(const std::string& text);
    void countDown();

    std::shared_ptr<ShopConfig> m_shopConf;
    std::shared_ptr<VipitemConfig> m_vipitemConf;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PingModel> m_pingModel;
    // A limited offer is bought at a tap: no second purchase before the first one's answer.
    PaidRequestGate m_paidRequests;
};

} // namespace vexar
