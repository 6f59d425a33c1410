// The sign-in panel's mediator: a press on today's day, not yet signed, asks to sign in; any
// other day shows why not. SIGN_UP redraws the panel on show.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/activity/ActivityTwo.h"

#include <memory>

namespace vexar {

class SelfModel;
class SignItemVO;

class ActivityTwoMediator : public WndMediator<ActivityTwo> {
public:
    ActivityTwoMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    void pressDay(const std::shared_ptr<SignItemVO>& day);

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
