// Enters the boss war ("4389") behind the wait window; the activity window's boss panel raises it.
#pragma once

#include "commands/service/cs/bosswar/BossRequestCMD.h"
#include "services/ids/BossWarIds.h"

namespace vexar {

class EnterBossWarReqCMD : public BossRequestCMD<EnumProto::U2CHANEL_NMID_EnterWorldBoss> {};

} // namespace vexar
