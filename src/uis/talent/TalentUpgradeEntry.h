// One copy of a talent book in the upgrade window's list: the bag's record, whether the player
// chose it as a material, and its place in the list.
#pragma once

#include "models/vo/ItemVO.h"

#include <cstdint>
#include <memory>

namespace vexar {

struct TalentUpgradeEntry {
    std::shared_ptr<ItemVO> data;
    bool bSelect = false;
    std::int32_t index = 0;
};

} // namespace vexar
