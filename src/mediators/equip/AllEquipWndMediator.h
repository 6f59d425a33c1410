// The all-equipment window's own buttons and refreshes: closing goes back to the city, returning
// and REMOVE_ALLEQUIP hide the window for reuse, and a changed list (UPDATE_EQUIP_LIST) or a
// strengthened piece (UPDATE_EQUIP) fills the selected tab again, shown or hidden. When the
// window leaves the display for good, its tabs and their page pool go with it.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/equip/AllEquipWnd.h"

#include <memory>

namespace vexar {

class SelfModel;

class AllEquipWndMediator : public WndMediator<AllEquipWnd> {
public:
    AllEquipWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;
    void onRemove() override;

private:
    void refresh();

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
