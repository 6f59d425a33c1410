// Drives the battlefield grid from the playback events: lights the attack's cells, brightens
// them when the fire has ended, shows the mask during a skill and stops tidying once skipped.
#pragma once

#include "mediators/ViewMediator.h"
#include "views/fight/GridLayer.h"

namespace vexar {

class GridLayerMediator : public ViewMediator<GridLayer> {
protected:
    void onWire(platform::Wiring& wiring) override;
};

} // namespace vexar
