// One level of a guild building.
#pragma once

#include <cstdint>

namespace vexar {

class BuildLevelVO {
public:
    std::int32_t level = 0;
    // The guild level needed to upgrade from this level.
    std::int32_t needUserLv = 0;
    // Guild resources the upgrade costs.
    std::int32_t cost = 0;
    std::int32_t addUserExp = 0;
    std::int32_t effectType = 0;
    std::int32_t effect = 0;
    std::int32_t refreshTime = 0;
    std::int32_t effect1 = 0;
    std::int32_t effect2 = 0;
    std::int32_t effect3 = 0;
    std::int32_t effect4 = 0;
};

} // namespace vexar
