/*
 * Searches, sorts and changes the lists of the player record in playerVO and keeps the lists
 * beside it in step. postConstruct() must have borrowed the record before these methods run, and
 * upgradeVexars() also needs the experience table from inject(). Mechs and pilots are matched by
 * database id, while training slots, unworn pieces and smelting sources are matched by pointer, so
 * those lists must share the same objects. A change of lstEquips prunes vecSmeltSrc through the
 * handler added in the constructor. The searches written here skip null entries, and the sorts put
 * them last.
 */
#include "models/SelfModel.h"

#include "configs/VexarExpConfig.h"
#include "enums/EnumEquip.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/RecordOrder.h"
#include "models/vo/BuildVO.h"
#include "models/vo/CollectVO.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TrainingVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Injector.h"
#include "platform/num/Number.h"
#include "tqfw/util/ObjectPool.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace vexar {
namespace {

// Null entries are skipped before the match runs, so a match may take its record by reference.
template <typename T, typename Match> std::int32_t countOf(const T& list, Match match) {
    return static_cast<std::int32_t>(std::count_if(
        list.begin(), list.end(), [&](const auto& record) { return record && match(*record); }));
}

// Copies the pointers, not the records: a caller may reorder the result without disturbing the
// player's list, but a change to a record shows in both.
template <typename T, typename Match>
std::vector<std::shared_ptr<T>> copyIf(const std::vector<std::shared_ptr<T>>& list, Match match) {
    std::vector<std::shared_ptr<T>> matching;
    std::copy_if(list.begin(), list.end(), std::back_inserter(matching),
                 [&](const auto& record) { return record && match(*record); });
    return matching;
}

} // namespace

// NOTE: a chosen smelting source that leaves the unworn pieces (equipped, sold) leaves the
// sources too, so a smelt never names a piece the player no longer has free.
SelfModel::SelfModel() : collectVO(std::make_shared<CollectVO>()) {
    lstEquips.change.add([this] { dropTakenSmeltSources(); });
}

void SelfModel::dropTakenSmeltSources() {
    // Erases from vecSmeltSrc only and leaves lstEquips alone, as this runs from that list's own
    // change signal.
    std::erase_if(vecSmeltSrc, [this](const std::shared_ptr<EquipVO>& source) {
        for (std::int32_t index = 0; index < lstEquips.length(); ++index) {
            const auto* piece = lstEquips.itemAs<std::shared_ptr<EquipVO>>(index);
            if (piece && *piece == source) {
                return false;
            }
        }
        return true;
    });
}

void SelfModel::inject(platform::Injector& injector) {
    injector.inject(m_vexarExpConf);
}

void SelfModel::postConstruct() {
    playerVO = ObjectPool::borrow<PlayerVO>();
}

std::shared_ptr<BuildVO> SelfModel::getBuildByID(std::int32_t id) const {
    const auto& buildings = playerVO->buildVec;
    const auto found = std::find_if(buildings.begin(), buildings.end(),
                                    [&](const auto& building) { return building && building->id == id; });
    return found == buildings.end() ? nullptr : *found;
}

SelfModel::List<EquipVO> SelfModel::getEquipByID(std::int32_t id, const EquipVO* piece) const {
    List<EquipVO> pieces;
    for (const auto& list : playerVO->equipVec) {
        // A given piece narrows the result to its database id, the reverse of the pilot and mech
        // lookups, which leave the given record out.
        const auto matching = copyIf(list, [&](const EquipVO& owned) {
            return owned.id == id && (piece == nullptr || owned.dbID == piece->dbID);
        });
        pieces.insert(pieces.end(), matching.begin(), matching.end());
    }
    return pieces;
}

SelfModel::List<PilotVO> SelfModel::getPilotByID(std::int32_t id, const PilotVO* pilot) const {
    const bool leaveOut = pilot != nullptr && pilot->id == id;
    auto pilots = copyIf(playerVO->pilotVec, [&](const PilotVO& owned) {
        // Compared by database id, so a separate copy of the pilot's record is left out just as
        // the listed one is.
        return owned.id == id && !(leaveOut && owned.dbid == pilot->dbid);
    });
    RecordOrder::sortDescending(pilots, [](const auto& owned) { return owned->pilotRank; });
    return pilots;
}

SelfModel::List<VexarVO> SelfModel::getVexarByID(std::uint32_t id, const VexarVO* mech) const {
    const bool leaveOut = mech != nullptr && mech->id == id;
    auto mechs = copyIf(playerVO->vexarVec, [&](const VexarVO& owned) {
        return owned.id == id && !(leaveOut && owned.dbID == mech->dbID);
    });
    RecordOrder::sortDescending(mechs, [](const auto& owned) { return owned->level; });
    return mechs;
}

std::shared_ptr<VexarWithPilotVO> SelfModel::getVexarWithPilotByVexarDBID(std::uint32_t dbid) const {
    return playerVO->getVexarWithPilotByVexarDBID(dbid);
}

bool SelfModel::isVexarInBattle(const VexarVO& mech) const {
    return countOf(playerVO->vexarWithPilotVec, [&](const VexarWithPilotVO& slot) {
               return slot.vexarDBID == mech.dbID && slot.pos != 0;
           }) > 0;
}

bool SelfModel::isVexarInTraining(const VexarVO& mech) const {
    return countOf(playerVO->vexarWithPilotVec, [&](const VexarWithPilotVO& slot) {
               return slot.vexarDBID == mech.dbID && slot.endTime != 0;
           }) > 0;
}

bool SelfModel::isVexarStronged(const VexarVO& mech) {
    return mech.mechaStrLv > 0 || mech.powerStrLv > 0 || mech.weaponStrLv > 0;
}

// The index counts null entries too, and sortPilot() can move the pilot, so it must not be kept
// across a sort.
std::int32_t SelfModel::getPilotIndex(const PilotVO* pilot) const {
    if (pilot == nullptr) {
        return -1;
    }
    const auto& pilots = playerVO->pilotVec;
    const auto found = std::find_if(pilots.begin(), pilots.end(),
                                    [&](const auto& owned) { return owned && owned->dbid == pilot->dbid; });
    return found == pilots.end() ? -1 : static_cast<std::int32_t>(found - pilots.begin());
}

std::shared_ptr<TrainingVO> SelfModel::getFirstUnuse(const std::shared_ptr<VexarWithPilotVO>& slot) {
    std::shared_ptr<TrainingVO> free;
    // The loop goes on after a free slot is found, because a later slot may still hold the given
    // record. With the record in slots 0 (training) and 2 and slot 1 open and empty, slot 1 is
    // returned and slots 0 and 2 are emptied. The record is taken out even when no slot is free
    // and the result is null.
    for (const auto& training : vecTraining) {
        if (!training) {
            continue;
        }
        if (!free && training->bOpen && (!training->vexarWithPilot || training->endTime == 0)) {
            free = training;
        } else if (slot && training->vexarWithPilot == slot) {
            // The end time stays as it was; a slot without a record counts as free whatever its
            // end time.
            training->vexarWithPilot.reset();
        }
    }
    return free;
}

std::shared_ptr<VexarVO> SelfModel::removeVexar(std::uint32_t dbid) {
    // Looked up before the removal, which takes the slot record out of the player's list; the
    // training slots below are matched against this pointer.
    const std::shared_ptr<VexarWithPilotVO> slot = playerVO->getVexarWithPilotByVexarDBID(dbid);
    std::shared_ptr<VexarVO> removed = playerVO->removeVexarByDBID(dbid);
    if (!removed) {
        return nullptr;
    }
    for (const auto& training : vecTraining) {
        if (slot && training && training->vexarWithPilot == slot) {
            training->vexarWithPilot.reset();
            // Cleared together with the record, so the slot no longer shows a training in
            // progress.
            training->endTime = 0;
        }
    }
    for (const auto& piece : removed->vecEquip) {
        // The check keeps a piece that is already among the unworn ones from being listed twice.
        // The pieces are read from the removed mech, so its vecEquip must still be filled after
        // the removal.
        if (piece && !isUnworn(piece)) {
            lstEquips.addItem(piece);
        }
    }
    return removed;
}

bool SelfModel::isUnworn(const std::shared_ptr<EquipVO>& piece) const {
    for (std::int32_t i = 0; i < lstEquips.length(); ++i) {
        const auto* listed = lstEquips.itemAs<std::shared_ptr<EquipVO>>(i);
        if (listed && *listed == piece) {
            return true;
        }
    }
    return false;
}

std::int32_t SelfModel::getTroopMSCount() const {
    // An empty troop position is a null entry, which countOf() skips, so the match has nothing
    // left to test.
    return countOf(playerVO->troopVec1, [](const VexarWithPilotVO&) { return true; });
}

std::int32_t SelfModel::getVexarWithRealPilotCount() const {
    return countOf(playerVO->vexarWithPilotVec,
                   [](const VexarWithPilotVO& slot) { return slot.pilot && slot.pilot->dbid != 0; });
}

std::int32_t SelfModel::getTroopSurvive() const {
    return countOf(playerVO->troopVec1, [](const VexarWithPilotVO& slot) { return slot.currHP > 0; });
}

std::string SelfModel::checkLimitStr() const {
    // Holding exactly the limit is allowed: with a limit of 100, 100 passes and 101 is over.
    const auto over = [](std::size_t held, std::int32_t limit) {
        return held > static_cast<std::size_t>(limit);
    };
    if (over(playerVO->vexarVec.size(), GlobalVar::g_limit_vexar)) {
        return GlobalString::VEXAR_LIMIT;
    }
    if (over(playerVO->pilotVec.size(), GlobalVar::g_limit_pilot)) {
        return GlobalString::PILOT_LIMIT;
    }
    // The ALL list has each piece once; adding up the kind lists as well would count it twice.
    if (over(playerVO->equipVec[EnumEquip::ALL].size(), GlobalVar::g_limit_equip)) {
        return GlobalString::EQUIP_LIMIT;
    }
    return {};
}

void SelfModel::startAnew() {
    bFirst = true;
    vecSmeltSrc.clear();
}

// Registered as a login hook during construction but reads playerVO, so no login may run it before
// postConstruct().
void SelfModel::quitGame() {
    lstChatWorld.removeAll();
    lstChatGuild.removeAll();
    lstChatSys.removeAll();
    // Cleared directly, since nothing here changes lstEquips and its signal would not prune them.
    vecSmeltSrc.clear();
    lastChatTime = -1;
    playerVO->pilotVec.clear();
    vecRecruit.clear();
    rankListDict.clear();
    rankListTimeDict.clear();
    vecTraining.fill(nullptr);
    // The next account's lists come with its first gift push.
    arrAwardedGift.clear();
    arrGift.clear();
}

// Needs an entry in both maps, which is why quitGame() empties them together. A list stored at
// second 1000 is fresh up to and including 1300; a server time before 1000 also counts as fresh.
bool SelfModel::isRankListFresh(std::int32_t rankType, double serverTime) const {
    const auto stored = rankListTimeDict.find(rankType);
    return rankListDict.contains(rankType) && stored != rankListTimeDict.end() &&
           serverTime - stored->second <= RANK_LIST_SECONDS;
}

void SelfModel::orderVexarByPower() {
    PlayerVO& player = *playerVO;
    // The key is compared from left to right, so a main-troop mech of power 100 comes before
    // another of power 900. sortDescending() moves each record out once its key is taken, so a key
    // must not rely on finding other records in the list being sorted.
    const auto mechKey = [&](const std::shared_ptr<VexarVO>& mech) {
        if (!mech) {
            // The types are spelled out because both returns of the lambda must have the same
            // tuple type.
            return std::make_tuple(false, false, std::int32_t{0}, std::uint32_t{0});
        }
        return std::make_tuple(true, player.checkVexarInMainTroop(mech->dbID), mech->getZhanli(&player),
                               mech->quality);
    };
    RecordOrder::sortDescending(player.vexarVec, mechKey);
    RecordOrder::sortDescending(player.vexarWithGoldVec, mechKey);
    RecordOrder::sortDescending(player.vexarWithPilotVec, [&](const std::shared_ptr<VexarWithPilotVO>& slot) {
        if (!slot || !slot->vexar) {
            return std::make_tuple(false, std::int32_t{0});
        }
        return std::make_tuple(true, slot->vexar->getZhanli(&player, slot.get()));
    });
}

void SelfModel::sortPilot() {
    const PlayerVO& player = *playerVO;
    RecordOrder::sortDescending(playerVO->pilotVec, [&](const std::shared_ptr<PilotVO>& pilot) {
        if (!pilot) {
            return std::make_tuple(false, false, std::int32_t{0});
        }
        return std::make_tuple(true, player.checkPoiltInMainTroop(static_cast<std::uint32_t>(pilot->dbid)),
                               pilot->pilotRank);
    });
}

void SelfModel::sortEquip() {
    for (auto& list : playerVO->equipVec) {
        // Must give the same order as equipCompare(); a change to one belongs in the other.
        RecordOrder::sortDescending(list, [](const std::shared_ptr<EquipVO>& piece) {
            return piece ? std::make_tuple(true, piece->quality, piece->level) : std::make_tuple(false, 0, 0);
        });
    }
}

// Equal pieces, and two nulls, give false both ways round, as the standard sorts require of a
// comparison; a null comes after any piece.
bool SelfModel::equipCompare(const std::shared_ptr<EquipVO>& a, const std::shared_ptr<EquipVO>& b) {
    if (!a || !b) {
        return a != nullptr && b == nullptr;
    }
    return std::tie(a->quality, a->level) > std::tie(b->quality, b->level);
}

void SelfModel::updateSmeltCount(double now) {
    PlayerVO& player = *playerVO;
    // A recovery time of 0 means that nothing is recovering.
    if (!(player.smeltRecoveryTime > 0)) {
        return;
    }
    const double elapsed = now - player.smeltRecoveryTime;
    // Exactly one period is not enough yet, and a clock that went back changes nothing.
    if (!(elapsed > SMELT_PERIOD)) {
        return;
    }
    const double periods = std::trunc(elapsed / SMELT_PERIOD);
    // In doubles, so that any clock jump gives SMELT_MAX rather than an overflow.
    const double count = player.smeltCount + periods;
    if (count > SMELT_MAX) {
        player.smeltCount = SMELT_MAX;
        player.smeltRecoveryTime = 0;
    } else {
        player.smeltCount = platform::num::toInt32(count);
        // Moves on by whole periods only, so the started one is not lost. With 10 uses, a recovery
        // time of 10000 and now at 15500, 5500 seconds hold 3 periods: 13 uses, the time becomes
        // 15400 and 100 seconds carry over.
        player.smeltRecoveryTime += periods * SMELT_PERIOD;
    }
}

void SelfModel::upgradeVexars() {
    const std::int32_t playerLevel = playerVO->level;
    for (const auto& mech : playerVO->vexarVec) {
        // The last operand already performs the first rise, which the player's level does not
        // bound: a mech at level 10 under a level 10 player can reach 11, where the loop below
        // stops.
        if (!mech || mech->exp <= mech->maxExp || !levelUp(*mech)) {
            continue;
        }
        // The body is empty because levelUp() does the work; it must stay last so that it runs
        // only when the other tests pass.
        while (mech->exp > mech->maxExp && mech->level < playerLevel && isInsideExpTable(*mech) &&
               levelUp(*mech)) {
        }
    }
}

bool SelfModel::levelUp(VexarVO& mech) const {
    // Incrementing the highest value would be signed overflow, which is undefined.
    if (mech.level == std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    // Raised first, because the experience split is worked out for the mech's new level.
    ++mech.level;
    if (!mech.updateLevelExp(*m_vexarExpConf)) {
        // Only the level is put back, so updateLevelExp() must leave the experience as it was when
        // it returns false.
        --mech.level;
        return false;
    }
    return true;
}

// Neighbouring rows of the table must differ for this to work. If the last row is 100, level 100
// is inside and may still rise, while 101 reads the same value as 100 and is outside.
bool SelfModel::isInsideExpTable(const VexarVO& mech) const {
    // Past the last row the table repeats it: the level has no span left to fill.
    return mech.level < 1 ||
           m_vexarExpConf->getMaxExp(mech.level) != m_vexarExpConf->getMaxExp(mech.level - 1);
}

} // namespace vexar
