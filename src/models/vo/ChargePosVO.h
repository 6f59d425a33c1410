// One charge position of a mech, a row of the charge table: the advance level it waits for and
// what activating it costs.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace vexar {

class ChargePosVO {
public:
    // From 0 to 7.
    std::int32_t pos = 0;
    // The advance level (plusLv) a mech must have reached to activate it.
    std::int32_t advanceLevel = 0;
    // (cost id, amount) in table order: ids up to 7000 are bag items, 8000 gold, 8001 silver,
    // 8002 energy, 8003 wisdom, 8004 prestige.
    std::vector<std::pair<std::int32_t, std::int32_t>> costItem;
};

} // namespace vexar
