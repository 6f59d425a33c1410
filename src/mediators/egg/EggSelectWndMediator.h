// What the SS choice does: one SS egg asks the egg tab for the SS animation at once (the server
// charges it, or it is free); ten SS eggs first need the price of "EGG_SS_X10" in the row's own
// currency, else the alert and the window stays. Closing hides the window for reuse.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/egg/EggSelectWnd.h"

#include <memory>

namespace vexar {

class CostConfig;
class SelfModel;

class EggSelectWndMediator : public WndMediator<EggSelectWnd> {
public:
    EggSelectWndMediator();

protected:
    void onInject(platform::Injector& injector) override;

private:
    std::shared_ptr<CostConfig> m_costConfig;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
