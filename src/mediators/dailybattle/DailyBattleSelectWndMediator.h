// The daily-battle selection's mediator: a tapped battle is refused with an alert below its level
// or when none is left today, asks first when the player holds the most mechs allowed, and is
// otherwise entered ("4470"); the count and the cooldown follow the model and the server clock;
// closing hides the window for reuse.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/dailybattle/DailyBattleSelectWnd.h"

#include <memory>

namespace vexar {

class DailyBattleModel;
class DailyBattleVO;
class SelfModel;

class DailyBattleSelectWndMediator : public WndMediator<DailyBattleSelectWnd> {
public:
    DailyBattleSelectWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    void choose(const std::shared_ptr<DailyBattleVO>& battle);

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<DailyBattleModel> m_dailyBattleModel;
};

} // namespace vexar
