/*
 * Translates mine messages into model objects for the mine commands and gives them one shared way
 * to open the map. It holds no state: the clock and the player's id come from the caller.
 */
#include "commands/service/cs/mine/MineWire.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "models/vo/MineVO.h"
#include "models/vo/MsgEventVO.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/mine.pb.h"
#include "tqfw/util/ObjectPool.h"

#include <string>

namespace vexar {

void MineWire::applyOwner(MineVO& mine, const protocol::msgMineOwner& owner, double now, std::uint32_t selfID,
                          bool npcName) {
    mine.ownerDBID = playerIdOf(owner.nowerdbid());
    mine.ownerName = owner.strname();
    mine.level = owner.nlevel();
    mine.guidName = owner.strguildname();
    // The wire carries how long the mine has been held, so with now at 1000 and 300 sent,
    // ownerTime becomes 700, the moment it was taken.
    mine.ownerTime = now - owner.nownertime();
    mine.arrDBEndTime.assign(owner.vdoubleendtime().begin(), owner.vdoubleendtime().end());
    mine.bDouble = MineVO::doubleAt(mine.arrDBEndTime, now);
    // An unowned mine and a missing player both have id 0; the first test keeps that match from
    // counting as the player's own mine.
    mine.bSelf = mine.ownerDBID != 0 && mine.ownerDBID == selfID;
    if (npcName && mine.ownerDBID == 0) {
        mine.ownerName = "NPC";
    }
}

std::shared_ptr<MsgEventVO> MineWire::eventOf(const protocol::msgEvent& event) {
    auto record = std::make_shared<MsgEventVO>();
    record->targetdbid = playerIdOf(event.ntargetdbid());
    record->id = event.neventid();
    record->type = event.neventtype();
    record->name = event.strname();
    record->time = event.ntime();
    record->bWin = event.nret() != 0;
    const std::string& text = event.strparam();
    std::size_t start = 0;
    // Splits at each comma and keeps empty pieces, so later parameters hold their positions:
    // "a,,b" gives "a", "" and "b". Empty text gives one empty piece, so params always has an
    // entry.
    while (true) {
        const std::size_t comma = text.find(',', start);
        record->params.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return record;
}

void MineWire::openMineMap(platform::EventDispatcher& dispatcher) {
    auto request = ObjectPool::borrow<LoadGroupVO>();
    // SHOW_MINE is not dispatched here; it travels with the load request as a deferred event, tied
    // to the loading of the group.
    request->init("minegroup", platform::DeferredEvent(EnumEventType::SHOW_MINE));
    dispatcher.dispatch(EnumEventType::LOADGROUP, request);
}

} // namespace vexar
