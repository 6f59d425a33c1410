/*
 * Searches a player's mech, pilot, equipment and slot lists, and keeps the slot list and both
 * troop grids in step when a record is removed. Single-record lookups mostly go through firstOf,
 * removals through removeFirstOf and troop membership tests through anyFilled; these three pass
 * over null entries, so a match is handed a real record. A slot record is shared between
 * vexarWithPilotVec and a troop grid, which is why removing one from the list must also vacate its
 * grid entry. Access by troop and position goes through troopEntry, which turns positions counted
 * from 1 into array indexes.
 */
#include "models/vo/PlayerVO.h"

#include "global/GlobalFunction.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/RecordIndex.h"
#include "models/vo/SkillBaseVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/log/Log.h"
#include "platform/num/Number.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace vexar {
namespace {

using SlotPtr = std::shared_ptr<VexarWithPilotVO>;

// The result shares ownership, so the record outlives a later change to the list.
template <typename T, typename Match>
std::shared_ptr<T> firstOf(const std::vector<std::shared_ptr<T>>& list, Match match) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const auto& record) { return record && match(*record); });
    return found == list.end() ? nullptr : *found;
}

// Takes out one match at most: a later duplicate stays, and the remaining entries keep their
// order.
template <typename T, typename Match>
std::shared_ptr<T> removeFirstOf(std::vector<std::shared_ptr<T>>& list, Match match) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const auto& record) { return record && match(*record); });
    if (found == list.end()) {
        return nullptr;
    }
    // Copied before the erase, which destroys the list's own pointer and invalidates the iterator.
    std::shared_ptr<T> removed = *found;
    list.erase(found);
    return removed;
}

template <typename Grid, typename Match> bool anyFilled(const Grid& grid, Match match) {
    return std::any_of(grid.begin(), grid.end(), [&](const SlotPtr& slot) { return slot && match(*slot); });
}

// The grid entry of a troop position, or null when troop or position are out of range.
template <typename Player>
auto troopEntry(Player& player, std::int32_t troopId, std::int32_t pos) -> decltype(&player.troopVec1[0]) {
    // Widened to 64 bits before the subtraction, so even the smallest 32-bit position cannot
    // overflow. Position 1 gives index 0; position 0 gives -1, which RecordIndex::entry refuses
    // and logs.
    const std::int64_t index = std::int64_t{pos} - 1;
    if (troopId == VexarWithPilotVO::MAIN_TROOP) {
        return RecordIndex::entry(player.troopVec1, index, "main troop position");
    }
    if (troopId == VexarWithPilotVO::HELP_TROOP) {
        return RecordIndex::entry(player.troopVec3, index, "help troop position");
    }
    platform::logWarning("troop " + std::to_string(troopId) + " does not exist; ignored");
    return nullptr;
}

} // namespace

void PlayerVO::clear() {
    awardCount = 0;
    challengedTimes = 0;
    csID = 0;
    currExp = 0;
    currHP = 0;
    dbID = 0;
    freshtask = 0;
    level = 0;
    maxExp = 0;
    friendpoint = 0;
    gender = 0;
    gold = 0;
    helpAward = 0;
    honor = 0;
    maxHP = 0;
    nbuyenergycount = 0;
    onlineTime = 0;
    pkcount = 0;
    pktime = 0;
    power = 0;
    regTime = 0;
    signupday = 0;
    silver = 0;
    snsType = 0;
    totalpay = 0;
    vipLevel = 0;
    yueli = 0;
    iconUrl.clear();
    location.clear();
    name.clear();
    snsID.clear();
    bAwardTitle = false;
    bAwardPKRank = false;
    bsignup = false;
    bvipSignup = false;
    title.reset();
    // The lists are emptied, not their records: other lists and the windows share them. The fixed
    // main-troop grid keeps its entries.
    GlobalFunction::returnVecToPool(buildVec);
    GlobalFunction::returnVecToPool(vexarVec);
    GlobalFunction::returnVecToPool(vexarWithGoldVec);
    GlobalFunction::returnVecToPool(vexarWithPilotVec);
    GlobalFunction::returnVecToPool(troopVec1);
}

// An empty position and an invalid one both give null; the log line is the only difference.
std::shared_ptr<VexarWithPilotVO> PlayerVO::getTroopSlot(std::int32_t troopId, std::int32_t pos) const {
    const SlotPtr* entry = troopEntry(*this, troopId, pos);
    return entry ? *entry : nullptr;
}

// Writes a single entry: an earlier occupant is replaced, and a position the same record held
// before is not vacated here.
bool PlayerVO::placeInTroop(const std::shared_ptr<VexarWithPilotVO>& slot) {
    // Position 0 is turned away before troopEntry sees it, so a slot record outside the troops
    // causes no out-of-range warning.
    if (!slot || slot->pos == 0) {
        return false;
    }
    SlotPtr* entry = troopEntry(*this, slot->troopID, slot->pos);
    if (entry == nullptr) {
        return false;
    }
    *entry = slot;
    return true;
}

// Touches the grids alone: the slot records stay in vexarWithPilotVec and keep their own troopID
// and pos.
void PlayerVO::clearTroops() {
    troopVec1.fill(nullptr);
    troopVec3.fill(nullptr);
}

std::shared_ptr<EquipVO> PlayerVO::getEquipByDBID(std::uint32_t dbid) const {
    return firstOf(equipVec[EnumEquip::ALL], [&](const EquipVO& piece) { return piece.dbID == dbid; });
}

// The index counts null entries too, so it can be used directly on equipVec[kind]. An invalid kind
// is logged and gives the same -1 as a piece that is not found.
std::int32_t PlayerVO::getEquipIndexByDBID(std::uint32_t dbid, std::int32_t kind) const {
    const List<EquipVO>* list = RecordIndex::entry(equipVec, kind, "equipment list kind");
    if (list == nullptr) {
        return -1;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i] && (*list)[i]->dbID == dbid) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

std::shared_ptr<VexarVO> PlayerVO::getVexarByID(std::uint32_t id) const {
    return firstOf(vexarVec, [&](const VexarVO& mech) { return mech.id == id; });
}

std::shared_ptr<VexarVO> PlayerVO::getVexarByDBID(std::uint32_t dbid) const {
    return firstOf(vexarVec, [&](const VexarVO& mech) { return mech.dbID == dbid; });
}

// The new list shares the mech records with vexarVec; null entries are left out.
PlayerVO::List<VexarVO> PlayerVO::getAvailableVexar() const {
    List<VexarVO> fighting;
    std::copy_if(vexarVec.begin(), vexarVec.end(), std::back_inserter(fighting), [](const auto& mech) {
        return mech && mech->kind != VexarBaseVO::KIND_EXP && mech->kind != VexarBaseVO::KIND_SILVER;
    });
    return fighting;
}

std::shared_ptr<PilotVO> PlayerVO::getPilotByDBID(std::int32_t dbid) const {
    return firstOf(pilotVec, [&](const PilotVO& pilot) { return pilot.dbid == dbid; });
}

std::shared_ptr<VexarWithPilotVO> PlayerVO::getVexarWithPilotByDBID(std::uint32_t dbid) const {
    return firstOf(vexarWithPilotVec, [&](const VexarWithPilotVO& slot) { return slot.dbID == dbid; });
}

// Compares the id of the linked mech, not the slot's own vexarDBID field as checkPilotVexar does,
// so a slot with the id but no linked mech is found there and not here.
std::shared_ptr<VexarWithPilotVO> PlayerVO::getVexarWithPilotByVexarDBID(std::uint32_t dbid) const {
    return firstOf(vexarWithPilotVec,
                   [&](const VexarWithPilotVO& slot) { return slot.vexar && slot.vexar->dbID == dbid; });
}

std::shared_ptr<VexarWithPilotVO> PlayerVO::getVexarWithPilotByPilotDBID(std::uint32_t dbid) const {
    // Without this test, 0 would match the first slot that has no pilot.
    if (dbid == 0) {
        return nullptr;
    }
    return firstOf(vexarWithPilotVec, [&](const VexarWithPilotVO& slot) { return slot.pilotDBID == dbid; });
}

// Null can mean that no slot holds the mech or that its slot has no pilot.
std::shared_ptr<PilotVO> PlayerVO::getPilotByVexarDBID(std::uint32_t dbid) const {
    const SlotPtr slot = getVexarWithPilotByVexarDBID(dbid);
    return slot ? slot->pilot : nullptr;
}

std::shared_ptr<VexarVO> PlayerVO::getEquipOwner(std::int32_t kind, std::uint32_t dbid) const {
    // The match below indexes vecEquip unchecked, so the kind must be proven valid first. ALL is a
    // list of equipVec but not a slot on a mech, so it is refused here.
    if (kind < 0 || static_cast<std::size_t>(kind) >= EnumEquip::SLOT_COUNT) {
        platform::logWarning("equipment slot kind " + std::to_string(kind) + " does not exist; ignored");
        return nullptr;
    }
    return firstOf(vexarVec, [&](const VexarVO& mech) {
        const auto& piece = mech.vecEquip[static_cast<std::size_t>(kind)];
        return piece && piece->dbID == dbid;
    });
}

std::shared_ptr<VexarVO> PlayerVO::removeVexarByDBID(std::uint32_t dbid) {
    // The slot record goes first, by its own record id, which also empties the troop position it
    // held.
    if (const SlotPtr slot = getVexarWithPilotByVexarDBID(dbid)) {
        removeVexarWithPilotByDBID(slot->dbID);
    }
    const auto sameMech = [&](const VexarVO& mech) { return mech.dbID == dbid; };
    std::shared_ptr<VexarVO> removed = removeFirstOf(vexarVec, sameMech);
    std::shared_ptr<VexarVO> removedGold = removeFirstOf(vexarWithGoldVec, sameMech);
    // A mech found in the gold-egg list alone is still returned and has its pieces unlinked.
    if (!removed) {
        removed = removedGold;
    }
    if (removed) {
        // Pieces linked to a mech count as worn; the equipment windows must see them free.
        const auto unlink = [&](const std::shared_ptr<EquipVO>& piece) {
            // Compared with the removed mech, so a piece now linked to another mech keeps its
            // link.
            if (piece && piece->vexar.lock() == removed) {
                piece->vexar.reset();
            }
        };
        // Two passes reach a worn piece even if one of the lists lacks it. A piece in both is
        // harmless: after the first pass its link locks to null, which no longer equals the
        // removed mech.
        std::for_each(equipVec[EnumEquip::ALL].begin(), equipVec[EnumEquip::ALL].end(), unlink);
        std::for_each(removed->vecEquip.begin(), removed->vecEquip.end(), unlink);
    }
    return removed;
}

void PlayerVO::removePilotByDBID(std::int32_t dbid) {
    removeFirstOf(pilotVec, [&](const PilotVO& pilot) { return pilot.dbid == dbid; });
}

void PlayerVO::removeVexarWithPilotByDBID(std::uint32_t dbid) {
    const SlotPtr removed =
        removeFirstOf(vexarWithPilotVec, [&](const VexarWithPilotVO& slot) { return slot.dbID == dbid; });
    if (!removed) {
        return;
    }
    // The troop grids hold the records of the slot list; a record that left the list leaves them.
    const auto vacate = [&](auto& grid) { std::replace(grid.begin(), grid.end(), removed, SlotPtr{}); };
    // Entries are found by pointer, not by the record's troopID and pos, so the record is vacated
    // even if those fields have changed since it was placed.
    vacate(troopVec1);
    vacate(troopVec3);
}

std::int32_t PlayerVO::getTroopPower() const {
    // Summed like the runtime's numbers, so nine large powers cannot overflow.
    double power = 0;
    for (const SlotPtr& slot : troopVec1) {
        if (slot && slot->vexar) {
            power += slot->vexar->getZhanli(this, slot.get());
        }
    }
    // Narrowed once, after the sum: nine powers of 300000000 make 2700000000, which is above the
    // 32-bit maximum of 2147483647 but exact in a double.
    return platform::num::toInt32(power);
}

// Keeps the strict order std::sort requires: nulls go last, and two nulls or two equal powers give
// false both ways round.
bool PlayerVO::sortVexarByZhanLi(const std::shared_ptr<VexarVO>& a, const std::shared_ptr<VexarVO>& b) {
    if (!a || !b) {
        return a != nullptr && b == nullptr;
    }
    return a->getZhanli() > b->getZhanli();
}

// Each test relies on those above it having returned, so their order matters: level 40 gives 1,
// while 41 falls through to the next test and gives 2.
std::int32_t PlayerVO::getLvType() const {
    if (level < 20) {
        return 0;
    }
    if (level <= 40) {
        return 1;
    }
    if (level <= 60) {
        return 2;
    }
    if (level <= 80) {
        return 3;
    }
    return level <= 100 ? 4 : 5;
}

// A null entry counts as met, and one mech in a troop satisfies repeated entries with the same id.
bool PlayerVO::checkAllVexarInTroop(const List<VexarBaseVO>& mechs) const {
    const auto inTroops = [&](std::uint32_t id) {
        const auto sameConfig = [&](const VexarWithPilotVO& slot) {
            return slot.vexar && slot.vexar->id == id;
        };
        return anyFilled(troopVec1, sameConfig) || anyFilled(troopVec3, sameConfig);
    };
    return std::all_of(mechs.begin(), mechs.end(),
                       [&](const auto& mech) { return !mech || inTroops(mech->id); });
}

// Reads the id stored in the slot, so the slot's mech record need not be linked.
bool PlayerVO::checkVexarInMainTroop(std::uint32_t vexarDBID) const {
    return anyFilled(troopVec1, [&](const VexarWithPilotVO& slot) { return slot.vexarDBID == vexarDBID; });
}

bool PlayerVO::checkVexarInHelpTroop(std::uint32_t vexarDBID) const {
    return anyFilled(troopVec3, [&](const VexarWithPilotVO& slot) { return slot.vexarDBID == vexarDBID; });
}

// 0 gets no special case here, unlike in getVexarWithPilotByPilotDBID: it matches a filled
// position whose slot has no pilot.
bool PlayerVO::checkPoiltInMainTroop(std::uint32_t pilotDBID) const {
    return anyFilled(troopVec1, [&](const VexarWithPilotVO& slot) { return slot.pilotDBID == pilotDBID; });
}

bool PlayerVO::checkPoiltInHelpTroop(std::uint32_t pilotDBID) const {
    return anyFilled(troopVec3, [&](const VexarWithPilotVO& slot) { return slot.pilotDBID == pilotDBID; });
}

bool PlayerVO::checkSkillInMainTroop(std::uint32_t skillId) const {
    return anyFilled(troopVec1, [&](const VexarWithPilotVO& slot) {
        return slot.vexar && slot.vexar->skill && slot.vexar->skill->id == skillId;
    });
}

// Searches the slot list rather than the grids, so a mech in a slot outside both troops counts
// too.
bool PlayerVO::checkPilotVexar(std::uint32_t vexarDBID) const {
    return firstOf(vexarWithPilotVec,
                   [&](const VexarWithPilotVO& slot) { return slot.vexarDBID == vexarDBID; }) != nullptr;
}

} // namespace vexar
