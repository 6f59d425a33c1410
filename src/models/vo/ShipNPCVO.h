// One defending mech of the battleship's own troop at a ship level (ShipNPCConfig), with its
// pilot, skill and troop position. No window shows it.
#pragma once

#include <cstdint>
#include <string>

namespace vexar {

class ShipNPCVO {
public:
    std::string name;
    // The ship level of the row's group.
    std::int32_t level = 0;
    std::string title;
    std::int32_t pos = 0;
    std::int32_t vexarLv = 0;
    std::int32_t vexarId = 0;
    std::int32_t ackType = 0;
    std::int32_t vexarKind = 0;
    std::int32_t skillId = 0;
    std::int32_t skillLv = 0;
    std::int32_t force = 0;
    std::int32_t speed = 0;
    std::int32_t nearDef = 0;
    std::int32_t farDef = 0;
    std::int32_t crit = 0;
    std::int32_t dodage = 0;
    std::int32_t hp = 0;
    std::int32_t sp = 0;
    std::int32_t pilotId = 0;
    std::int32_t talent = 0;
    std::int32_t pilotFight = 0;
    std::int32_t pilotShoot = 0;
};

} // namespace vexar
