// The state of one point of the war map: its holder, side and the players standing there. The
// point is the player's (own ship at 1), the side rule already applied.
#pragma once

#include "models/vo/PlayerId.h"

#include <cstdint>
#include <vector>

namespace vexar {

class GuildWarTileVO {
public:
    std::int32_t roomIndex = 0;
    // 1 to 19.
    std::int32_t tileid = 0;
    // 0 for none.
    std::int32_t guilddbid = 0;
    std::int32_t lastawardtime = 0;
    std::vector<PlayerId> userdbidArr;
    // 0 free, 1 the own guild, 2 the enemy.
    std::int32_t camp = 0;
};

} // namespace vexar
