// One point of the war map table (GuildWarMapConfig): its kind, its name, the points per second
// it yields and its neighbours. Never changed after the table is read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vexar {

class GuildWarMapPosVO {
public:
    // 0 battleship, 1 colony, 2 space station, 3 mine.
    static constexpr std::int32_t TYPE_SHIP = 0;
    static constexpr std::int32_t TYPE_LAST = 3;

    // 1 to 19.
    std::int32_t id = 0;
    std::int32_t type = 0;
    // GUILDWAR_MAP0 to GUILDWAR_MAP3 by type; empty for another type.
    std::string name;
    std::int32_t value = 0;
    // The points one move away; [0] when the table gives none.
    std::vector<std::int32_t> near;
};

} // namespace vexar
