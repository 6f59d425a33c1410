// The tower defeat window's mediator: on confirm it disposes the window and leads back through
// the city and the activity window to the tower.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/floorbattle/FightFloorLoseWnd.h"

namespace vexar {

class FightFloorLoseMediator : public WndMediator<FightFloorLoseWnd> {
public:
    FightFloorLoseMediator();
};

} // namespace vexar
