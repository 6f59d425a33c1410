// The war room of the own guild's current match: its tiles, the pioneer duels, the two guilds,
// which side of the map the own guild plays (bChangeLocal) and when the guild's next war starts.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vexar {

class GuildVSInfoVO;
class GuildWarTileVO;
class PioneerFightVO;

class GuildWarRoomVO {
public:
    GuildWarRoomVO();

    std::int32_t roomIndex = 0;
    // Server seconds; unset until the war records name a match of the own guild.
    std::optional<double> warStartTime;
    // At most three, in slot order.
    std::vector<std::shared_ptr<PioneerFightVO>> vecPioneerFight;
    // The winning guild of each pioneer duel, in slot order.
    std::vector<std::int32_t> vpioneerwarret;
    // In the server's order; each tile under its point.
    std::vector<std::shared_ptr<GuildWarTileVO>> vecTile;
    // The own guild is not the first of the room: tile ids and points go through the side table.
    bool bChangeLocal = false;
    // Never null.
    std::shared_ptr<GuildVSInfoVO> myGuildInfo;
    std::shared_ptr<GuildVSInfoVO> enemyGuildInfo;
};

} // namespace vexar
