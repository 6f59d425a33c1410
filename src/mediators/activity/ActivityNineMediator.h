// The red packet panel's mediator: the packet claims its tier (4268), the top-up button opens the
// top-up window, and the top-up totals, the gift lists and a granted claim refill the panel on
// show with the lists as they stand and the red packet tiers afresh.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/activity/ActivityNine.h"

#include <memory>

namespace vexar {

class PayawardConfig;
class SelfModel;

class ActivityNineMediator : public WndMediator<ActivityNine> {
public:
    ActivityNineMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    void refill();

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PayawardConfig> m_payawardConfig;
};

} // namespace vexar
