// The evolution chamber's own buttons: closing goes back to the city, returning hides the chamber
// for reuse, help opens its help topic; a refused charge pane shows its alert. After a reset the
// chamber selects and refills the reset pane. When the chamber leaves the display for good, its
// panes go with it.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/evolution/EvolutionChamberWnd.h"

#include <cstdint>

namespace vexar {

class EvolutionChamberWndMediator : public WndMediator<EvolutionChamberWnd> {
public:
    static constexpr std::int32_t HELP_TOPIC = 4;

    EvolutionChamberWndMediator();

protected:
    void onWire(platform::Wiring& wiring) override;
    void onRemove() override;
};

} // namespace vexar
