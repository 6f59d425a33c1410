// What the support pane does: it redraws from the help troop whenever it shows and when the help
// troop changes. A tapped open position opens the mech preview (filled) or the mech picker for
// the help troop (empty); a closed one explains its level, or at level 50 offers to open it for
// its gold, the confirmation's OK asking for it ("4478").
// The cells take no tap while a gold opening waits for its answer.
#pragma once

#include "mediators/PaidRequestGate.h"
#include "mediators/WndMediator.h"
#include "uis/formation/TabSupport.h"

#include <memory>

namespace vexar {

class SelfModel;

class TabSupportMediator : public WndMediator<TabSupport> {
public:
    TabSupportMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;
    void onRegister() override;

private:
    void redraw();
    void onCellTapped(std::int32_t slot);
    void offerPosition(std::int32_t pos);

    std::shared_ptr<SelfModel> m_selfModel;
    PaidRequestGate m_paidRequests;
};

} // namespace vexar
