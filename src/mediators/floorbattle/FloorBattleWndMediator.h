// The tower window's mediator: a challenge fights the current floor; the auto button collects a
// waiting award, stops a running climb or starts one (refused when nothing is left to climb);
// a reset asks first (refused when none is left); the ranking opens; closing hides the window
// for reuse. The window follows the tower state, the money and the server clock.
// The reset button takes no tap while a reset waits for its answer.
#pragma once

#include "mediators/PaidRequestGate.h"
#include "mediators/WndMediator.h"
#include "uis/floorbattle/FloorBattleWnd.h"

#include <memory>

namespace vexar {

class BattleModel;
class SelfModel;

class FloorBattleWndMediator : public WndMediator<FloorBattleWnd> {
public:
    FloorBattleWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    void autoFight();
    void reset();

    std::shared_ptr<BattleModel> m_battleModel;
    std::shared_ptr<SelfModel> m_selfModel;
    PaidRequestGate m_paidRequests;
};

} // namespace vexar
