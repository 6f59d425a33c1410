// One row of the war event table (GuildWarEventConfig); the map window picks the event's sound
// and animation by its id.
#pragma once

#include <cstdint>
#include <string>

namespace vexar {

class GuildWarEventBaseVO {
public:
    std::int32_t id = 0;
    std::string name;
    std::int32_t fromShip = 0;
    std::int32_t effectTile = 0;
    std::int32_t effectTime = 0;
    std::int32_t effectParam1 = 0;
    std::int32_t effectParam2 = 0;
};

} // namespace vexar
