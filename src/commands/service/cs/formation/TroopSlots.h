// Lookups over the slots of one troop (the player record's troopVec1 or troopVec3), shared by the
// answers that move a pair between the main and the help troop.
#pragma once

#include "models/vo/VexarWithPilotVO.h"

#include <algorithm>

namespace vexar::troopslots {

template <typename Slots> bool holds(const Slots& slots, const VexarWithPilotVO& pair) {
    return std::any_of(slots.begin(), slots.end(), [&](const auto& slot) { return slot.get() == &pair; });
}

// Empties the slot the pair holds in that troop; false when it holds none there.
template <typename Slots> bool vacate(Slots& slots, const VexarWithPilotVO& pair) {
    for (auto& slot : slots) {
        if (slot.get() == &pair) {
            slot.reset();
            return true;
        }
    }
    return false;
}

} // namespace vexar::troopslots
