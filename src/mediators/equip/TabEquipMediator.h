// What a card of an all-equipment tab does: its view and icon buttons open the detail popup with
// Sell and Reinforce; its action button, by the tab's action, opens the equipment firm at the
// piece (from player level 5) or asks to put the piece into the target mech's slot, or to take
// it off when the mech wears it there.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/equip/TabEquip.h"

#include <cstdint>
#include <memory>

namespace vexar {

class SelfModel;

class TabEquipMediator : public WndMediator<TabEquip> {
public:
    // The player level from which pieces are strengthened.
    static constexpr std::int32_t STRENGTHEN_LEVEL = 5;

    TabEquipMediator();

protected:
    void onInject(platform::Injector& injector) override;

private:
    void onView(const TabEquip::CardClick& card);
    void onChange(const TabEquip::CardClick& card);

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
