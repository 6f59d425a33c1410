/*
 * Stores the mines in one optional vector per grade, at index grade − 1, and answers lookups over
 * them. The position and list lookups go through mines(), whose null covers both a bad grade and
 * an unset slot, so callers test one pointer. Entries may be null as well, so the walks test each
 * before reading it. The server time event drives the expiry, while addEvent turns an event's
 * first parameter into a mine row through the injected table.
 */
#include "models/MineModel.h"

#include "configs/MineConfig.h"
#include "enums/EnumEventType.h"
#include "models/vo/MineBattleInfo.h"
#include "models/vo/MineVO.h"
#include "models/vo/MsgEventVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/log/Log.h"
#include "platform/num/Number.h"
#include "platform/ui/ListCollection.h"

#include <string>

namespace vexar {

MineModel::MineModel() = default;
MineModel::~MineModel() = default;

void MineModel::inject(platform::Injector& injector) { injector.inject(mineConf); }

void MineModel::wire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_SERVER_TIME, [this](double serverTime) { expireDouble(serverTime); });
}

bool MineModel::validGrade(std::int32_t grade, const char* caller) {
    if (grade >= 1 && grade <= GRADE_COUNT) {
        return true;
    }
    platform::logWarning(std::string(caller) + ": the mine grade " + std::to_string(grade) +
                         " is neither 1 nor 2; skipped");
    return false;
}

const MineModel::MineList* MineModel::mines(std::int32_t grade) const {
    if (grade < 1 || grade > GRADE_COUNT) {
        return nullptr;
    }
    // The range check must come first: grade 2 reads slot 1, but grade 0 would turn −1 into a huge
    // unsigned index.
    const auto& slot = vecMine[static_cast<std::size_t>(grade - 1)];
    // A slot that holds an empty vector still gives a non-null pointer; only an unset slot gives
    // null. The pointer leads into the slot itself, so it must not be kept across quitGame, which
    // resets the slot.
    return slot ? &*slot : nullptr;
}

MineModel::MineList* MineModel::mines(std::int32_t grade) {
    return const_cast<MineList*>(static_cast<const MineModel&>(*this).mines(grade));
}

std::shared_ptr<MineVO> MineModel::getMineByDBID(std::uint32_t dbID) const {
    for (std::int32_t grade = 1; grade <= GRADE_COUNT; ++grade) {
        if (const auto* list = mines(grade)) {
            for (const auto& mine : *list) {
                if (mine && mine->dbID == dbID) {
                    return mine;
                }
            }
        }
    }
    return nullptr;
}

// Null entries are skipped but still counted, so the result can be passed to mineAt unchanged.
// With byOwner, the id 0 matches the first mine whose ownerDBID is 0; getMineIndexByOwnerID
// refuses 0 beforehand for that reason.
std::int32_t MineModel::indexWhere(std::int32_t grade, bool byOwner, std::uint32_t id) const {
    const auto* list = mines(grade);
    if (!list) {
        return -1;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& mine = (*list)[i];
        if (mine && (byOwner ? mine->ownerDBID : mine->dbID) == id) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

std::int32_t MineModel::getMineIndexByDBID(std::int32_t grade, std::uint32_t dbID) const {
    return indexWhere(grade, false, dbID);
}

std::int32_t MineModel::getMyMineIndex(std::int32_t grade, std::uint32_t playerID) const {
    return indexWhere(grade, true, playerID);
}

std::int32_t MineModel::getMineIndexByOwnerID(std::int32_t grade, std::uint32_t playerID) const {
    return playerID == 0 ? -1 : indexWhere(grade, true, playerID);
}

std::shared_ptr<MineVO> MineModel::mineAt(std::int32_t grade, std::int32_t index) const {
    const auto* list = mines(grade);
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->size()) {
        return nullptr;
    }
    return (*list)[static_cast<std::size_t>(index)];
}

void MineModel::addEvent(const std::shared_ptr<MsgEventVO>& event) {
    if (!event || (event->type != MsgEventVO::eventtype_ownmine && event->type != MsgEventVO::eventtype_mineaward)) {
        return;
    }
    const std::string* rowId = event->param(0);
    // An event without the parameter gets row id 0, which takes the same lookup and, if not found,
    // the same warning as any other id.
    const std::int32_t id = rowId ? platform::num::toInt32(platform::num::parseInt(*rowId, 10)) : 0;
    event->mine = mineConf ? mineConf->getMineByID(id) : nullptr;
    // The event is logged even when its row is not found, so readers of the log must expect a null
    // mine.
    if (!event->mine) {
        platform::logWarning("MineModel: the mine event " + std::to_string(event->id) + " names the mine row " +
                             std::to_string(id) + ", which the mine table lacks");
    }
    if (!lstMineEvent) {
        lstMineEvent = std::make_shared<platform::ListCollection>();
    }
    lstMineEvent->unshift(event);
}

// Anyone still holding the former log object keeps its old entries and must fetch lstMineEvent
// again.
void MineModel::resetEvents() { lstMineEvent = std::make_shared<platform::ListCollection>(); }

void MineModel::expireDouble(double serverTime) {
    for (auto& slot : vecMine) {
        if (!slot) {
            continue;
        }
        for (const auto& mine : *slot) {
            if (mine) {
                mine->expireDouble(serverTime);
            }
        }
    }
}

void MineModel::quitGame() {
    for (auto& slot : vecMine) {
        slot.reset();
    }
    // Emptied in place, so holders of this log see it become empty; the pointer is null until the
    // first event or reset.
    if (lstMineEvent) {
        lstMineEvent->removeAll();
    }
    userMineInfo.reset();
    currRobMine = 0;
}

} // namespace vexar
