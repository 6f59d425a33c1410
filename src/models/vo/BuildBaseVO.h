// A guild building, one row of the building table, with its levels.
#pragma once

#include "models/vo/BuildLevelVO.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexar {

class BuildBaseVO {
public:
    using LevelList = std::vector<BuildLevelVO>;

    // The building type.
    std::int32_t id = 0;
    std::string name;
    std::int32_t maxLv = 0;
    // Whether the building can be upgraded.
    std::int32_t canLvUp = 0;
    // One entry per level in table order; one list per building, shared by its owned records.
    std::shared_ptr<LevelList> levelVec = std::make_shared<LevelList>();
    std::string info;
};

} // namespace vexar
