/*
 * Starts the war state with its own room, whose constructor in turn creates both guild records.
 */
#include "models/vo/GuildWarVO.h"

#include "models/vo/GuildMemberVO.h"
#include "models/vo/GuildWarRankVO.h"
#include "models/vo/GuildWarRecVO.h"
#include "models/vo/GuildWarRoomVO.h"
#include "models/vo/InGuildWarVO.h"

namespace vexar {

GuildWarVO::GuildWarVO() : roomData(std::make_shared<GuildWarRoomVO>()) {}

} // namespace vexar
