// Claims the end-of-war award ("4404") behind the wait window; raised by the ranking window.
#pragma once

#include "commands/service/cs/bosswar/BossRequestCMD.h"
#include "services/ids/BossWarIds.h"

namespace vexar {

class AwardBossWarReqCMD : public BossRequestCMD<EnumProto::U2CHANEL_NMID_AwardBossWar> {};

} // namespace vexar
