// One row of the price list, named by a text id that the asking feature knows ("WASH_NORMAL",
// "CREATE_GUILD", ...).
#pragma once

#include <cstdint>
#include <string>

namespace vexar {

class CostVO {
public:
    std::string id;
    // The currency, an EnumCostType value.
    std::int32_t type = 0;
    // The amount; for a few ids a percentage or a needed level instead.
    std::int32_t count = 0;
};

} // namespace vexar
