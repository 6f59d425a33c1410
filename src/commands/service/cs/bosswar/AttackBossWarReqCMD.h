// Attacks the boss once ("4391") behind the wait window; raised by the fight window.
#pragma once

#include "commands/service/cs/bosswar/BossRequestCMD.h"
#include "services/ids/BossWarIds.h"

namespace vexar {

class AttackBossWarReqCMD : public BossRequestCMD<EnumProto::U2CHANEL_NMID_AttackWorldBoss> {};

} // namespace vexar
