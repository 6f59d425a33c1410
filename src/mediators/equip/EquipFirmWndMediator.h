// The equipment firm's own buttons and refreshes: closing goes back to the city, returning hides
// the firm for reuse; UPDATE_MONEY shows the silver again and UPDATE_EQUIP the piece when it is
// the one shown, also while the firm is hidden.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/equip/EquipFirmWnd.h"

#include <memory>

namespace vexar {

class SelfModel;

class EquipFirmWndMediator : public WndMediator<EquipFirmWnd> {
public:
    EquipFirmWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
