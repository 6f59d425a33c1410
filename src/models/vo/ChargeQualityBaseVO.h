// A kind of charge slot, one row of the charge table: the stat it raises and its levels.
#pragma once

#include "models/vo/ChargeLevelVO.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexar {

class ChargeQualityBaseVO {
public:
    using LevelList = std::vector<ChargeLevelVO>;

    std::int32_t quality = 0;
    // The kind id.
    std::int32_t id = 0;
    std::string efectName;
    // The EnumChargeType code of the stat it raises.
    std::int32_t effectType = 0;
    std::int32_t maxLevel = 0;
    // Entry i is level i + 1. One list per kind, shared by every slot of the kind.
    std::shared_ptr<LevelList> vecLevel = std::make_shared<LevelList>();
};

} // namespace vexar
