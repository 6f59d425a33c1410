// The boss fight window's mediator: its clicks become the war's requests (the inspires and the
// relive purchase take no second tap before their answer), the server clock drives its two
// countdowns, the war's answers and broadcasts redraw it, and the war's end tells a player in the
// window whether the boss was killed, with the way back to the city.
#pragma once

#include "mediators/PaidRequestGate.h"
#include "mediators/WndMediator.h"
#include "uis/boss/BossFightWnd.h"

#include <memory>

namespace vexar {

class BossWarModel;

class BossFightWndMediator : public WndMediator<BossFightWnd> {
public:
    BossFightWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    void toCity();
    void warEnd();

    std::shared_ptr<BossWarModel> m_bossWarModel;
    PaidRequestGate m_paidRequests;
};

} // namespace vexar
