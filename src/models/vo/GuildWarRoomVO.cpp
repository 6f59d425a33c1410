/*
 * Creates both guild records with the room; make_shared needs their complete type, which the
 * header only declares.
 */
#include "models/vo/GuildWarRoomVO.h"

#include "models/vo/GuildVSInfoVO.h"
#include "models/vo/GuildWarTileVO.h"
#include "models/vo/PioneerFightVO.h"

namespace vexar {

GuildWarRoomVO::GuildWarRoomVO()
    : myGuildInfo(std::make_shared<GuildVSInfoVO>()), enemyGuildInfo(std::make_shared<GuildVSInfoVO>()) {}

} // namespace vexar
