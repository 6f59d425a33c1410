#include "models/BattleModel.h"

#include "models/vo/BattleVO.h"

namespace vexar {

void BattleModel::resetAllBattle() {
    for (auto& [type, battles] : dictBattleInfo) {
        for (const auto& battle : battles) {
            if (battle) {
                battle->ndayreset = 0;
                battle->fightCount = 0;
            }
        }
    }
}

} // namespace vexar
