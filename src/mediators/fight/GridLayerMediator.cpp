/*
 * Passes playback events down to the grid and sends nothing back.
 */
#include "mediators/fight/GridLayerMediator.h"

#include "enums/EnumEventType.h"
#include "models/vo/FightInfoVO.h"

namespace vexar {

void GridLayerMediator::onWire(platform::Wiring& wiring) {
    // The view is tested in each handler because the wiring does not depend on a grid being
    // present; a null step is ignored too.
    wiring.on(EnumEventType::START_ATTACK, [this](const std::shared_ptr<FightInfoVO>& step) {
        if (view() && step) {
            view()->startAttack(*step);
        }
    });
    wiring.on(EnumEventType::FIRE_END, [this] {
        if (view()) {
            view()->fireEnd();
        }
    });
    wiring.on(EnumEventType::SKILL_TRIGGER, [this](bool shown) {
        if (view()) {
            view()->showMask(shown);
        }
    });
    wiring.on(EnumEventType::SKIP_FIGHT, [this] {
        if (view()) {
            view()->bSkip = true;
        }
    });
}

} // namespace vexar
