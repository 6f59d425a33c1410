// The mech detail window's own buttons and its refreshes: closing goes back to the city,
// returning hides the window for reuse, help opens the mechs' help page. After a change of the
// mechs, their pilots or their equipment the window shows its mech again, found anew in the
// re-sorted list. When the window leaves the display for good, its tabs go with it.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/rurud/RurudWnd.h"

#include <memory>

namespace vexar {

class SelfModel;

class RurudWndMediator : public WndMediator<RurudWnd> {
public:
    // The help page of the mechs.
    static constexpr std::int32_t HELP_TOPIC = 2;

    RurudWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;
    void onRemove() override;

private:
    void refresh();

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
