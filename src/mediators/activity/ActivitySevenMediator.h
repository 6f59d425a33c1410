// The VIP daily gift panel's mediator: the claim is the sign-in with its VIP flag (4244 with 1),
// the top-up button opens the top-up window, and the granted gift redraws the panel with the
// player's step as it stands.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/activity/ActivitySeven.h"

#include <memory>

namespace vexar {

class SelfModel;
class VipsignConfig;

class ActivitySevenMediator : public WndMediator<ActivitySeven> {
public:
    ActivitySevenMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<VipsignConfig> m_vipsignConfig;
};

} // namespace vexar
