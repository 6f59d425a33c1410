// What the charge pane does: a transform asks for confirmation when a transformer is held, an
// upgrade opens the upgrade window below the maximum level, an activation is checked (order,
// advance level, each cost in table order) and confirmed with its costs. While the pane shows,
// the bag's transformer count and the charge events redraw it.
// The activation takes no tap while an activation waits for its answer.
#pragma once

#include "mediators/PaidRequestGate.h"
#include "mediators/WndMediator.h"
#include "uis/evolution/TabCharge.h"

#include <memory>
#include <optional>
#include <string>

namespace vexar {

class ChargeConfig;
class PackModel;
class SelfModel;

class TabChargeMediator : public WndMediator<TabCharge> {
public:
    TabChargeMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    void transform(const ChargeSlotVO& slot);
    void upgrade(const ChargeSlotVO& slot);
    void activate(const ChargeSlotVO& slot);
    // The cost list of the position ("  5000Silver "), or nothing after the alert of the first
    // shortfall.
    std::optional<std::string> affordedCosts(std::int32_t pos);
    void alert(const std::string& text);

    std::shared_ptr<ChargeConfig> m_chargeConf;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PackModel> m_packModel;
    PaidRequestGate m_paidRequests;
};

} // namespace vexar
