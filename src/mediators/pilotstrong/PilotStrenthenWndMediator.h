// What the pilot strengthening window's own buttons do: closing goes back to the city, returning
// hides the window for reuse, help opens the help pages at the pilots' entry, and a talent of the
// card opens the item preview of its book. A changed pilot is shown again, the window jumping to
// it. When the window leaves the display for good, its panes go with it.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/pilotstrong/PilotStrengthenWnd.h"

#include <cstdint>
#include <memory>

namespace vexar {

class ItemConfig;
class SelfModel;

class PilotStrenthenWndMediator : public WndMediator<PilotStrengthenWnd> {
public:
    // The help pages' entry of the pilots.
    static constexpr std::int32_t HELP_TOPIC = 3;

    PilotStrenthenWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;
    void onRemove() override;

private:
    void showPilot(std::int32_t index);

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<ItemConfig> m_itemConfig;
};

} // namespace vexar
