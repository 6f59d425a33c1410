// What the mine map's tab does: Purchase buys attacks (no second tap before its answer), Battle
// Info opens the robbery log, Formation the formation window, My Mine turns to the page of the
// player's mine (or says there is none), Rules opens the rules, and a card opens its mine's
// detail window. The tab redraws on UPDATE_MINEINFO and turns to a mine's page on MINE_BEATBACK.
#pragma once

#include "mediators/PaidRequestGate.h"
#include "mediators/WndMediator.h"
#include "uis/mine/TabMainMine.h"

#include <cstdint>
#include <memory>

namespace vexar {

class CostConfig;
class MineModel;
class SelfModel;

class TabMainMineMediator : public WndMediator<TabMainMine> {
public:
    static constexpr const char* PRICE_ROW = "BUY_MINE";

    TabMainMineMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;
    void onRegister() override;

private:
    void showPageOf(std::int32_t index);
    void jumpToOwnMine();
    void openMine(std::int32_t index);

    PaidRequestGate m_paidRequests;
    std::shared_ptr<MineModel> m_mineModel;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<CostConfig> m_costConfig;
};

} // namespace vexar
