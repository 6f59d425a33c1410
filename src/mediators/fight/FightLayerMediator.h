// Drives the attack effects layer: starts each step on START_ATTACK and turns the layer's signals
// into the playback events (SKILL_TRIGGER, FIRE_END, and SHOW_ONE_ATTACK at the step's end).
#pragma once

#include "mediators/ViewMediator.h"
#include "views/fight/FightLayer.h"

namespace vexar {

class FightLayerMediator : public ViewMediator<FightLayer> {
protected:
    void onWire(platform::Wiring& wiring) override;
    void onRegister() override;
};

} // namespace vexar
