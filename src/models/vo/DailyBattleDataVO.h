// The player's counter of one kind of daily battle, held by DailyBattleModel.
#pragma once

#include <cstdint>

namespace vexar {

class DailyBattleDataVO {
public:
    // The kind, 1 or 2.
    std::int32_t ntype = 0;
    // Battles of the kind the player may still fight today.
    std::int32_t nremaincount = 0;
    // Server seconds of the last battle of the kind; 0 when none, or without a cooldown.
    std::int32_t nlastattacktime = 0;
};

} // namespace vexar
