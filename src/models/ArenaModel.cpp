/*
 * Empties the arena's pooled record slots and resets its plain values when the account changes.
 */
#include "models/ArenaModel.h"

#include "models/vo/ChallengerVO.h"
#include "models/vo/RankInfoVO.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {
namespace {

template <typename T, std::size_t N> void giveBackAll(std::array<std::shared_ptr<T>, N>& slots) {
    for (auto& slot : slots) {
        if (slot) {
            ObjectPool::giveBack(std::move(slot));
        }
        // Leaves the slot null whatever giveBack did with the pointer, so a second call finds
        // nothing to return twice.
        slot.reset();
    }
}

} // namespace

void ArenaModel::returnChallengers() {
    giveBackAll(challengerVec);
}

void ArenaModel::returnRankList() {
    giveBackAll(rankList);
}

void ArenaModel::quitGame() {
    returnChallengers();
    returnRankList();
    selfRank = 0;
    lastRank = 0;
    selfRankTime = 0;
    bAutoRank = false;
    nbuychallengecount = 0;
}

} // namespace vexar
