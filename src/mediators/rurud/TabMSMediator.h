// What the detail window's stats tab does with its taps: the pilot opens the pilot's preview (or
// the roster to put a pilot in), a slot the equipment list of its kind aimed at the mech, the
// skill its preview. A strengthened piece redraws the tab.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/rurud/TabMS.h"

#include <memory>

namespace vexar {

class SelfModel;

class TabMSMediator : public WndMediator<TabMS> {
public:
    // The player level from which the equipment slots open.
    static constexpr std::int32_t EQUIP_LEVEL = 5;

    TabMSMediator();

    // Any piece of the slot's kind, worn or not; for the weapon slot of the mech's attack type.
    static bool hasAnyEquip(const PlayerVO& player, const VexarVO& mech, std::size_t slot);

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    void onPilot(const TabMS::TapTarget& target);
    void onEquip(ShowAllEquipParam request);
    void onSkill(const TabMS::TapTarget& target);

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
