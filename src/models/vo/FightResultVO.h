// The result record of the fight being shown, made new by the command that starts a fight and
// held by FightModel until the city or the campaign screen opens again.
#pragma once

#include <cstdint>

namespace vexar {

class FightResultVO {
public:
    // The fight kind.
    std::int32_t type = 0;
    // Win 0, lose 1, draw 2.
    std::int32_t result = 0;
};

} // namespace vexar
