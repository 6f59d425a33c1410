// What the equip request (4421) carries from the all-equipment window: the slot kind (EnumEquip
// 0 to 4), the mech whose slot it is and the piece to put in, 0 to take off the slot's piece.
#pragma once

#include <cstdint>

namespace vexar {

struct ChangeEquipReqVO {
    std::int32_t type = 0;
    std::uint32_t ms = 0;
    std::uint32_t equip = 0;
};

} // namespace vexar
