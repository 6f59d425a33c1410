// The charge upgrade's picks: each picked material adds its energy; an upgrade with enough energy
// asks for confirmation (with a warning for a grade SS mech) and sends the picks. A successful
// upgrade takes the mechs the request named out of the player's holdings, like a sold mech; the
// window's fragments follow the bag's pushes.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/evolution/ChargeUpgradeWnd.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexar {

class ChargeConfig;
class ItemConfig;
class SelfModel;

class ChargeUpgradeWndMediator : public WndMediator<ChargeUpgradeWnd> {
public:
    ChargeUpgradeWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;
    void onRegister() override;

private:
    void pick(const ChargeMaterial& material);
    void upgrade();
    void upgraded();
    void clearSelection();

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<ItemConfig> m_itemConf;
    std::shared_ptr<ChargeConfig> m_chargeConf;
    std::int32_t m_energy = 0;
    std::vector<std::shared_ptr<VexarVO>> m_mechs;
    std::vector<std::shared_ptr<ItemVO>> m_fragments;
    // The mechs of the request sent last, which its success consumes.
    std::vector<std::shared_ptr<VexarVO>> m_sent;
};

} // namespace vexar
