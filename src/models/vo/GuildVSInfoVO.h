// One of the two guilds of the war room: ship hit points, points, members in the war, the ship
// level's row and the three pioneers by slot. The room push and the guild state push fill it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace vexar {

class GuildMemberVO;
class ShipLevelVO;

class GuildVSInfoVO {
public:
    std::int32_t guildID = 0;
    std::int32_t guildHP = 0;
    std::int32_t guildMaxHP = 0;
    std::int32_t guildScore = 0;
    std::string guildName;
    std::int32_t GuildMembers = 0;
    std::int32_t guildLevel = 0;
    // Null until a room names the level.
    std::shared_ptr<ShipLevelVO> shiplevel;
    // Null for an empty slot.
    std::array<std::shared_ptr<GuildMemberVO>, 3> vecPioneers;
};

} // namespace vexar
