// The casino panel's mediator: the invest button bets (4522), and takes no second tap before the
// bet's answer; no bet left or too little gold shows its alert; the answer shows the win on the
// panel.
#pragma once

#include "mediators/PaidRequestGate.h"
#include "mediators/WndMediator.h"
#include "uis/activity/ActivityEleven.h"

namespace vexar {

class ActivityElevenMediator : public WndMediator<ActivityEleven> {
public:
    ActivityElevenMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    PaidRequestGate m_paidRequests;
};

} // namespace vexar
