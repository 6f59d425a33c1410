// An advance bonus: a named bonus to one stat that an advance level of a plan unlocks. Read by
// the stat model and the advance windows.
#pragma once

#include <cstdint>
#include <string>

namespace vexar {

class AdvanceidVO {
public:
    // Both ways of giving param.
    static constexpr std::int32_t PERCENT = 1;
    static constexpr std::int32_t NUMBER = 2;

    std::int32_t id = 0;
    // The kind of bonus, matched by the stat model against each stat's potential type.
    std::int32_t type = 0;
    std::int32_t param = 0;
    std::string name;
    // The description, with "$1" standing for the amount.
    std::string txt;
    // PERCENT when param is in ten-thousandths, NUMBER when it is a plain amount.
    std::int32_t percentOrNum = 0;
    bool bOpen = false;
};

} // namespace vexar
