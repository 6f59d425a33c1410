// One effect of a skill level: whom it aims at, what it does, where it reaches, how much and for
// how many rounds. Read by the fight playback and the skill texts.
#pragma once

#include <cstdint>

namespace vexar {

class SkillLevelEffectVO {
public:
    // Code of the side the effect aims at.
    std::int32_t target = 0;
    // The kind of effect; never 0.
    std::int32_t effectType = 0;
    // Code of the grid positions it reaches.
    std::int32_t pos = 0;
    double param = 0;
    // Number of fight rounds.
    std::int32_t round = 0;
};

} // namespace vexar
