// Asks for the damage ranking ("4399") without a wait window; raised by the boss model's refresh and the ranking window.
#pragma once

#include "commands/service/cs/bosswar/BossRequestCMD.h"
#include "services/ids/BossWarIds.h"

namespace vexar {

class BossBattleInfoReqCMD : public BossRequestCMD<EnumProto::U2CHANEL_NMID_AttackWorldBoss_Rank, BossWait::None> {};

} // namespace vexar
