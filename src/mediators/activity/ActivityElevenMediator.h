// The casino panel's mediator: the invest button bets (4522); no bet left or too little gold
// shows its alert; the bet's answer shows the win on the panel.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/activity/ActivityEleven.h"

namespace vexar {

class ActivityElevenMediator : public WndMediator<ActivityEleven> {
public:
    ActivityElevenMediator();

protected:
    void onWire(platform::Wiring& wiring) override;
};

} // namespace vexar
