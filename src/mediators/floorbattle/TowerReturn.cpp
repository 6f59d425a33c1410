/*
 * Builds the way back from its far end, because each step must carry the one after it.
 */
#include "mediators/floorbattle/TowerReturn.h"

#include "enums/EnumEventType.h"
#include "mediators/fight/FightReturn.h"
#include "uis/activity/ActivitySlot.h"
#include "uis/activity/ShowActivityParam.h"

namespace vexar {

void TowerReturn::throughCity(platform::EventDispatcher& dispatcher) {
    // The tower link is made first, as the activity parameter holds it and is itself packed into
    // the link given to FightReturn.
    const auto tower = FightReturn::link("floorbattlegroup", platform::DeferredEvent(EnumEventType::SHOW_FLOORBATTLE));
    const ShowActivityParam activity{.group = tower, .idx = ActivitySlot::TOWER};
    FightReturn::throughCity(dispatcher,
                             FightReturn::link("vipgroup", platform::DeferredEvent::of(EnumEventType::SHOW_ACTIVITY, activity)));
}

} // namespace vexar
