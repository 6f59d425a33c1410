// The currency of a price row. Windows show GOLD with the gold sign and every other currency with
// the silver sign.
#pragma once

#include <cstdint>

namespace vexar {

class EnumCostType final {
public:
    EnumCostType() = delete;

    static constexpr std::int32_t GOLD = 1;
    static constexpr std::int32_t SILVER = 2;
    // Wisdom.
    static constexpr std::int32_t YUELI = 3;
};

} // namespace vexar
