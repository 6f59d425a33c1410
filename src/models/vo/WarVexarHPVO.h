// The hit points of one mech of the player's war troop, from the mech hit point push.
#pragma once

#include <cstdint>

namespace vexar {

class WarVexarHPVO {
public:
    // 1 to 9.
    std::int32_t pos = 0;
    std::int32_t hp = 0;
};

} // namespace vexar
