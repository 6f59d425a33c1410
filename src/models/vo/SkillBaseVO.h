// A mech skill, one row of the skill table, with its levels. Each mech configuration names its
// skill; the skill's maxSP is the SP a unit needs in a fight.
#pragma once

#include "models/vo/SkillLevelVO.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vexar {

class SkillBaseVO {
public:
    std::uint32_t id = 0;
    std::string name;
    // Line breaks applied.
    std::string info;
    // The skill points the skill needs.
    std::int32_t maxSP = 0;
    // The icon.
    std::string url;
    // Entry i is skill level i + 1.
    std::vector<SkillLevelVO> levelVec;
};

} // namespace vexar
