// Asks for the boss state ("4468") behind the wait window; the game-server login raises it once.
#pragma once

#include "commands/service/cs/bosswar/BossRequestCMD.h"
#include "services/ids/BossWarIds.h"

namespace vexar {

class BossInfoReqCMD : public BossRequestCMD<EnumProto::U2CHANEL_NMID_WorldBossInfo> {};

} // namespace vexar
