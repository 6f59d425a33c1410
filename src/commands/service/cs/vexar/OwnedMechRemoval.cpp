/*
 * Takes a mech out through the player record, then moves the pieces it wore to the free pieces
 * before handing the mech back.
 */
#include "commands/service/cs/vexar/OwnedMechRemoval.h"

#include "models/SelfModel.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"

namespace vexar {

std::shared_ptr<VexarVO> removeOwnedMech(SelfModel& self, std::uint32_t dbid) {
    auto removed = self.playerVO->removeVexarByDBID(dbid);
    if (!removed) {
        return nullptr;
    }
    for (auto& piece : removed->vecEquip) {
        if (piece) {
            // The push must precede the reset, which empties this very slot.
            self.lstEquips.push(piece);
            piece.reset();
        }
    }
    return removed;
}

} // namespace vexar
