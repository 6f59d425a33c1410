// What the mine detail window does: Overtake raises the robbery with the record (the window stays
// while the fight comes), Abandon raises the abandonment and hides the window, close hides it.
// Every server-clock second it fills the window again, hidden or not, so a change of the mine
// shows within a second.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/mine/MineInfoWnd.h"

namespace vexar {

class MineInfoWndMediator : public WndMediator<MineInfoWnd> {
public:
    MineInfoWndMediator();

protected:
    void onWire(platform::Wiring& wiring) override;
};

} // namespace vexar
