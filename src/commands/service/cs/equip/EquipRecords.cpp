/*
 * Helpers shared by the equipment commands, for building a piece from a server record, finding the
 * piece an answer names, dropping one from a list and testing where it is worn. The two that may
 * return no piece log the reason themselves, so their callers need only skip or stop.
 */
#include "commands/service/cs/equip/EquipRecords.h"

#include "configs/EquipConfig.h"
#include "enums/EnumEquip.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/log/Log.h"
#include "platform/ui/ListCollection.h"
#include "protocol/equip.pb.h"

#include <string>

namespace vexar {

std::shared_ptr<EquipVO> equipFromRecord(const protocol::msgComponent& record, const EquipConfig& equips) {
    // Kinds 1 to 5 become 0 to 4; a record of kind 0 gives -1 and is stopped before the table is
    // asked.
    const std::int32_t kind = record.ntype() - 1;
    if (kind < EnumEquip::WEAPON || kind > EnumEquip::ENERGY) {
        platform::logWarning("equipment piece " + std::to_string(record.ndbid()) + " has kind " +
                             std::to_string(record.ntype()) + ", outside 1 to 5; skipped");
        return nullptr;
    }
    const auto row = equips.getEquip(kind, record.nid());
    if (!row) {
        platform::logWarning("equipment piece " + std::to_string(record.ndbid()) + ": no row " +
                             std::to_string(record.nid()) + " in the table of kind " + std::to_string(kind) +
                             "; skipped");
        return nullptr;
    }
    // The new piece has no wearer; linking it to a mech is left to later code.
    auto piece = std::make_shared<EquipVO>(row.get());
    piece->level = record.nstronglv();
    piece->lock = record.block() != 0;
    // The signed id is taken as unsigned, so -1 becomes 4294967295; answeredPiece casts the same
    // way, which keeps the two comparable.
    piece->dbID = static_cast<std::uint32_t>(record.ndbid());
    return piece;
}

bool removeEquipByDBID(platform::ListCollection& pieces, std::uint32_t dbid) {
    for (std::int32_t i = 0; i < pieces.length(); ++i) {
        const auto* listed = pieces.itemAs<std::shared_ptr<EquipVO>>(i);
        if (listed && *listed && (*listed)->dbID == dbid) {
            pieces.removeItemAt(i);
            // Returns at the first match, so the loop never goes on with an index that the removal
            // has shifted.
            return true;
        }
    }
    return false;
}

std::shared_ptr<EquipVO> answeredPiece(const PlayerVO& player, std::int32_t dbid, const std::string& answer) {
    auto piece = player.getEquipByDBID(static_cast<std::uint32_t>(dbid));
    if (!piece) {
        platform::logWarning(answer + " answer for piece " + std::to_string(dbid) +
                             ", which the player does not hold; ignored");
    }
    return piece;
}

bool wornInMainTroop(const PlayerVO& player, const EquipVO& piece) {
    // The wearer is a weak link: lock gives nothing for an unworn piece or for one whose mech no
    // longer exists, and both count as not worn.
    const auto wearer = piece.vexar.lock();
    return wearer && player.checkVexarInMainTroop(wearer->dbID);
}

} // namespace vexar
