// The studio's collection counters of the player, held by SelfModel: collections made today
// (from the server, 0 at the daily reset) and the daily limit of the player's VIP level.
#pragma once

#include <cstdint>

namespace vexar {

class CollectVO {
public:
    std::int32_t count = 0;
    std::int32_t maxCount = 0;
};

} // namespace vexar
