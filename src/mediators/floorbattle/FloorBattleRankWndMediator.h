// The floor ranking's mediator: redraws the open window from the cached floor list whenever a
// rank list arrives, and hides it for reuse on close, leaving the tower beneath usable.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/floorbattle/FloorBattleRankWnd.h"

#include <memory>

namespace vexar {

class BattleModel;
class SelfModel;

class FloorBattleRankWndMediator : public WndMediator<FloorBattleRankWnd> {
public:
    FloorBattleRankWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<BattleModel> m_battleModel;
};

} // namespace vexar
