// What the egg tab does: it shows the free timers every server second, the prices and the tip,
// and turns its taps into openings. Every tap first meets the mech limit; an SS egg opens the
// select window, an A or S egg asks for confirmation, and the SS animation the select window
// asked for ends in the opening of one or ten SS eggs. The openings spend the player's money, so
// a second tap waits for the answer.
#pragma once

#include "mediators/PaidRequestGate.h"
#include "mediators/WndMediator.h"
#include "uis/egg/TabEgg.h"

#include <memory>

namespace vexar {

class CostConfig;
class EggModel;
class PingModel;
class SelfModel;
class VexarConfig;

class TabEggMediator : public WndMediator<TabEgg> {
public:
    TabEggMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;
    void onRegister() override;

private:
    bool belowMechLimit();
    void open(const TabEgg::OpenEgg& egg);
    void openSS(std::int32_t count);
    bool tipOn() const;

    std::shared_ptr<EggModel> m_eggModel;
    std::shared_ptr<CostConfig> m_costConfig;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PingModel> m_pingModel;
    std::shared_ptr<VexarConfig> m_vexarConfig;
    PaidRequestGate m_gate;
};

} // namespace vexar
