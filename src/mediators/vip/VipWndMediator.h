// The VIP window's mediator: the top-up button leads to the top-up window once the layouts of
// "vipgroup" are there, the close button hides the window for reuse, and a new VIP level
// refreshes the window, cached, shown or hidden.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/vip/VipWnd.h"

#include <memory>

namespace vexar {

class SelfModel;
class VipConfig;

class VipWndMediator : public WndMediator<VipWnd> {
public:
    VipWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<VipConfig> m_vipConfig;
};

} // namespace vexar
