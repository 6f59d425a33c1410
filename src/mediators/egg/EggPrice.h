// The price of an egg opening from the price table ("EGG_A", "EGG_S", "EGG_SS", "EGG_SS_X10"),
// tested against the player's holding of the row's own currency: gold (shown as "Diamond"),
// silver or knowledge, each with its own alert.
#pragma once

#include "uis/egg/OpenEggParam.h"

#include <cstdint>
#include <string>

namespace vexar {

class CostConfig;
class PlayerVO;

struct EggPrice {
    // The price row of the opening.
    static const char* rowOf(const OpenEggParam& opening);
    // The row's price; a missing row costs nothing and is logged.
    static EggPrice of(const CostConfig& costs, const OpenEggParam& opening);

    // EnumCostType.
    std::int32_t type = 0;
    std::int32_t count = 0;

    bool affordable(const PlayerVO& player) const;
    // GOLD_NOT_ENOUGH, SILVER_NOT_ENOUGH or WISDOM_NOT_ENOUGH.
    const std::string& shortText() const;
};

} // namespace vexar
