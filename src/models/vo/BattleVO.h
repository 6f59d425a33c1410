// A campaign stage the player has reached, with the counts the server keeps for it today.
// NOTE: holds only the daily counts the day change resets; the campaign adds its configuration
// and state fields.
#pragma once

#include <cstdint>

namespace vexar {

class BattleVO {
public:
    // Challenges of the stage used today.
    std::int32_t fightCount = 0;
    // Extra challenges of the stage bought today.
    std::int32_t ndayreset = 0;
};

} // namespace vexar
