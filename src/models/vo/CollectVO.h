// The studio's levy counters of the player, held by SelfModel: levies made today (from the
// server, 0 at the daily reset) and the daily limit of the player's VIP level, with the price
// and the yield of the next levy, which the studio shows and tests before it asks the server.
#pragma once

#include <cstdint>

namespace vexar {

class CollectVO {
public:
    std::int32_t count = 0;
    std::int32_t maxCount = 0;

    // The gold price of the next levy, rising with the levies made today.
    std::int32_t getCurrGold() const;
    // The silver the next levy yields at the player's level: twice the level's base, plus 2 % of
    // that for every levy made today.
    std::int32_t getCurrSilver(std::int32_t playerLevel) const;
};

} // namespace vexar
