// Owned pieces made from the server's wire records: the row of the piece's kind table, then the
// level, lock and database id the record names. A kind outside 1 to 5 or an id that its table
// lacks gives no piece; the caller skips it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class ListCollection;
}

namespace protocol {
class msgComponent;
}

namespace vexar {

class EquipConfig;
class EquipVO;
class PlayerVO;

// The piece, or nullptr (logged) when the tables do not know it.
std::shared_ptr<EquipVO> equipFromRecord(const protocol::msgComponent& record, const EquipConfig& equips);

// Takes the piece of that database id out of a list of pieces (std::shared_ptr<EquipVO> items);
// false when the list does not hold it.
bool removeEquipByDBID(platform::ListCollection& pieces, std::uint32_t dbid);

// The piece of that database id that an answer of the server names, or nullptr (logged with the
// answer's name) when the player does not hold it.
std::shared_ptr<EquipVO> answeredPiece(const PlayerVO& player, std::int32_t dbid, const std::string& answer);

// Whether a mech of the player's main troop wears the piece.
bool wornInMainTroop(const PlayerVO& player, const EquipVO& piece);

} // namespace vexar
