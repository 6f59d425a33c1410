// One guild level, a row of GuildConfig: above all the most members a guild of that level takes.
#pragma once

#include <cstdint>

namespace vexar {

class GuildVO {
public:
    std::int32_t id = 0;
    std::int32_t max = 0;
    std::int32_t maxMember = 0;
    std::int32_t baseActive = 0;
    std::int32_t dayCostActive = 0;
};

} // namespace vexar
