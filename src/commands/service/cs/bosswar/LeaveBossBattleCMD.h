// Tells the server the player left the boss fight window ("4403"); no wait, no answer.
#pragma once

#include "commands/service/cs/bosswar/BossRequestCMD.h"
#include "services/ids/BossWarIds.h"

namespace vexar {

class LeaveBossBattleCMD : public BossRequestCMD<EnumProto::U2CHANEL_NMID_LeaveBossBattle, BossWait::None> {};

} // namespace vexar
