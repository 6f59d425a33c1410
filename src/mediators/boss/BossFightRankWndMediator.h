// The damage ranking window's mediator: it redraws on every ranking, shows the award as taken
// after a claim, hides the window for reuse on close and raises the claim on its button (which
// takes no second tap before the answer).
#pragma once

#include "mediators/PaidRequestGate.h"
#include "mediators/WndMediator.h"
#include "uis/boss/BossFightRankWnd.h"

#include <memory>

namespace vexar {

class BossWarModel;

class BossFightRankWndMediator : public WndMediator<BossFightRankWnd> {
public:
    BossFightRankWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    std::shared_ptr<BossWarModel> m_bossWarModel;
    PaidRequestGate m_claims;
};

} // namespace vexar
