// The tower panel's mediator: without the tower state the button only asks for it (4436); with
// it, from level 30, the tower opens ("floorbattlegroup"), after a confirmation when the player
// holds more than the limits allow; below level 30 the level alert. The tower state's answers
// refill the panel while it is on show.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/activity/ActivityFour.h"

#include <cstdint>
#include <memory>

namespace vexar {

class BattleModel;
class SelfModel;

class ActivityFourMediator : public WndMediator<ActivityFour> {
public:
    static constexpr std::int32_t LEVEL_GATE = 30;

    ActivityFourMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    void enter();

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<BattleModel> m_battleModel;
};

} // namespace vexar
