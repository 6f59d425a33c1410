// What the detail window's advance tab does: the checks before an advance (mech level, silver,
// materials, a twin to consume) with their alerts, the confirmation, the request; the potential
// and material previews. While the tab shows it redraws after a mech changed and plays the
// effect after an advance.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/rurud/TabAdvanced.h"

#include <memory>

namespace vexar {

class PackModel;
class SelfModel;

class TabAdvancedMediator : public WndMediator<TabAdvanced> {
public:
    // The player level from which advancing opens.
    static constexpr std::int32_t ADVANCE_LEVEL = 3;

    TabAdvancedMediator();

    // The twin an advance of the mech consumes: another mech of its configuration, neither locked
    // nor standing in a troop, of the lowest level (the first in the list among equals).
    static std::shared_ptr<VexarVO> chooseTwin(const PlayerVO& player, const VexarVO& mech);
    // The confirmation's text: the name in the colour of the mech's quality.
    static std::string confirmText(const VexarVO& mech);

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;
    void onRegister() override;

private:
    bool levelReached();
    void onAdvance(const std::shared_ptr<VexarVO>& mech);
    void onMaterial(const TabAdvanced::Material& material);
    bool materialsHeld(const AdvanceVO& next) const;
    void handPackData();

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PackModel> m_packModel;
};

} // namespace vexar
