// One level of a mech skill: its text, the items that raise the skill to it and its effects.
#pragma once

#include "models/vo/SkillLevelEffectVO.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexar {

class ItemBaseVO;

class SkillLevelVO {
public:
    std::int32_t id = 0;
    std::string info;
    // Rows of the item table; an entry is null when the item table lacks the item.
    std::vector<std::shared_ptr<ItemBaseVO>> lvUpItem;
    // Entry i is the count of lvUpItem entry i.
    std::vector<std::int32_t> lvUpItemCount;
    std::vector<SkillLevelEffectVO> vecEffectVO;
};

} // namespace vexar
