// Enters the guild war ("4331", no body) behind the wait window; the guild-ship lobby's
// "Join Battle" raises it.
#pragma once

#include "commands/service/cs/WaitedRequestCMD.h"
#include "services/ids/GuildWarRoomIds.h"

namespace vexar {

class EnterGuildWarReqCMD : public WaitedRequestCMD<EnumProto::U2CHANEL_NMID_EnterGuildWar> {};

} // namespace vexar
