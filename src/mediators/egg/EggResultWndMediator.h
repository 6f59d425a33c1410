// What the result window does: closing hides it (the tutorial hears it), "Check Vexar" opens the
// shown mech's detail over it, and "again" opens the same eggs again once the mech limit and the
// price allow it, without animation or confirmation. The price is tested against the row's own
// currency; an opening spends money, so a second tap waits for the answer.
#pragma once

#include "mediators/PaidRequestGate.h"
#include "mediators/WndMediator.h"
#include "uis/egg/EggResultWnd.h"

#include <memory>

namespace vexar {

class CostConfig;
class SelfModel;

class EggResultWndMediator : public WndMediator<EggResultWnd> {
public:
    EggResultWndMediator();

protected:
    void onInject(platform::Injector& injector) override;

private:
    void again(const OpenEggParam& opening);

    std::shared_ptr<CostConfig> m_costConfig;
    std::shared_ptr<SelfModel> m_selfModel;
    PaidRequestGate m_gate;
};

} // namespace vexar
