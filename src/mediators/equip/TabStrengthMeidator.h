// What the firm's strengthen tab does: it prices each piece it is given from the strengthening
// table, refuses a piece at the level cap (stored level 3 x the player's level or more) with
// CHARGE_LEVEL_MAX, else asks for one level or an automatic run, and plays the effects of the
// answers while it is attached.
#pragma once

#include "mediators/WndMediator.h"
#include "platform/signal/Connection.h"
#include "uis/equip/TabStrengtn.h"

#include <cstdint>
#include <memory>

namespace vexar {

class SelfModel;
class StrongConfig;

class TabStrengthMeidator : public WndMediator<TabStrengtn> {
public:
    TabStrengthMeidator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;
    void onRegister() override;
    void onRemove() override;

private:
    // False (with the alert) when the shown piece stands at the cap.
    bool belowCap();
    void price(const std::shared_ptr<EquipVO>& piece);

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<StrongConfig> m_strongConf;
    platform::ConnectionBag m_tabSignals;
};

} // namespace vexar
