// One level of the guild's battleship (ShipNPCConfig): hit points, the troops' bonus and its
// cannons and repairs. Chances and most damages are hundredths of a percent; the bonus and the
// ship cannon's range are whole percent.
#pragma once

#include <cstdint>

namespace vexar {

class ShipLevelVO {
public:
    std::int32_t level = 0;
    std::int32_t shipHp = 0;
    std::int32_t shipBuffParam = 0;
    std::int32_t mapCanonPercent = 0;
    std::int32_t mapCanonCd = 0;
    std::int32_t mapCanonChance = 0;
    std::int32_t repairPercent = 0;
    std::int32_t repairTime = 0;
    std::int32_t repairCd = 0;
    std::int32_t repairChance = 0;
    std::int32_t shipCanonMinPercent = 0;
    std::int32_t shipCanonMaxPercent = 0;
    std::int32_t shipCannonCd = 0;
    std::int32_t shipCannonChance = 0;
};

} // namespace vexar
