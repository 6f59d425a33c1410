// What the stage window asks a sweep for: the stage and the rounds.
#pragma once

#include <cstdint>

namespace vexar {

class AutoFightBattleVO {
public:
    std::int32_t id = 0;
    std::int32_t count = 0;
};

} // namespace vexar
