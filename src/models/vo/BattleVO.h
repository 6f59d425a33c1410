// A campaign stage the player has reached: the stage's configuration (robot and awards shared
// with the table row) with the player's state and the counts the server keeps for it today.
#pragma once

#include "models/vo/BattleBaseVO.h"

#include <cstdint>
#include <memory>

namespace vexar {

class BattleVO : public BattleBaseVO {
public:
    BattleVO() = default;
    // Every configuration field copied.
    explicit BattleVO(const BattleBaseVO& config) : BattleBaseVO(config) {}

    // An EnumBattleState code.
    std::int32_t state = 0;
    // Carried only.
    std::int32_t lastfighttime = 0;
    std::int32_t lastawardtime = 0;
    // Stars of the best result, 0 to 3.
    std::int32_t comment = 0;
    // No message fills it.
    std::int32_t resetCount = 0;
    // Won while the client runs.
    bool bFight = false;
    // No message fills it.
    std::int32_t autoFightEndtime = 0;
    // Sweeps finished and asked for in the current sweep series.
    std::int32_t killnum = 0;
    std::int32_t totalkillnum = 0;
    // Challenges of the stage used today.
    std::int32_t fightCount = 0;
    // Extra challenges of the stage bought today.
    std::int32_t ndayreset = 0;
};

} // namespace vexar
