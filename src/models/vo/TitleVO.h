// An arena title: the honour it needs, its salary, its price and the bonus it gives. Held by the
// player record and the ranking rows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace vexar {

class VexarBaseVO;

class TitleVO {
public:
    std::int32_t id = 0;
    std::string name;
    std::int32_t needHonor = 0;
    // Silver paid as salary.
    std::int32_t salary = 0;
    // The mech the title gives, or null.
    std::shared_ptr<VexarBaseVO> availableVexar;
    std::int32_t cost = 0;
    // In ten-thousandths; a factor of combat power.
    std::int32_t buff = 0;
    std::int32_t buyNum = 0;
    std::int32_t tax = 0;
};

} // namespace vexar
