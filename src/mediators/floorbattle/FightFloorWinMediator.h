// The tower victory window's mediator: redraws the window when the floor's award arrives, and on
// confirm disposes it and leads back through the city and the activity window to the tower.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/floorbattle/FightFloorWinWnd.h"

namespace vexar {

class FightFloorWinMediator : public WndMediator<FightFloorWinWnd> {
public:
    FightFloorWinMediator();

protected:
    void onWire(platform::Wiring& wiring) override;
};

} // namespace vexar
