/*
 * Derives the two displayed experience figures from a player record.
 */
#include "uis/city/ExpShown.h"

#include "configs/PlayerExpConfig.h"
#include "models/vo/PlayerVO.h"

#include <algorithm>

namespace vexar {

ExpShown ExpShown::of(const PlayerVO& player) {
    if (player.maxExp <= 0) {
        return {PlayerExpConfig::UNREACHABLE, PlayerExpConfig::UNREACHABLE};
    }
    // With currExp -20 and maxExp 100, text() yields 0/100.
    return {std::max(player.currExp, 0), player.maxExp};
}

std::string ExpShown::text() const { return std::to_string(current) + "/" + std::to_string(maximum); }

} // namespace vexar
