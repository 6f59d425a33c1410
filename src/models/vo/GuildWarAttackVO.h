// The end of one of the player's fights on the war map, raised with GUILD_WAR_ATTACK by
// GuildWarModel::addUserMsg; the map window plays the fight at the point.
#pragma once

#include <cstdint>

namespace vexar {

class GuildWarAttackVO {
public:
    std::int32_t tileID = 0;
    bool bWin = false;
};

} // namespace vexar
