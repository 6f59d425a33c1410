/*
 * Sorts an id by testing the upper bounds in ascending order, each test relying on the earlier
 * ones having returned: 2000 gives PILOT, 2001 gives EQUIP.
 */
#include "models/vo/ItemIdRange.h"

#include "enums/EnumGiftType.h"

namespace vexar {

std::optional<std::int32_t> ItemIdRange::commonKind(std::int32_t id) {
    if (id < VEXAR_FIRST) {
        return std::nullopt;
    }
    if (id <= VEXAR_LAST) {
        return EnumGiftType::VEXAR;
    }
    if (id <= PILOT_LAST) {
        return EnumGiftType::PILOT;
    }
    if (id <= EQUIP_LAST) {
        return EnumGiftType::EQUIP;
    }
    if (id <= ITEM_LAST) {
        return EnumGiftType::ITEM;
    }
    return EnumGiftType::CRISP;
}

} // namespace vexar
