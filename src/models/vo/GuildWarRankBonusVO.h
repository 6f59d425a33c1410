// One row of the guild-war rank bonus table (GuildWarRankBonusConfig).
#pragma once

#include <cstdint>

namespace vexar {

class GuildWarRankBonusVO {
public:
    std::int32_t id = 0;
    // Contribution bonus.
    std::int32_t bonusGx = 0;
    std::int32_t bonusSilver = 0;
    std::int32_t bonusPoint = 0;
};

} // namespace vexar
