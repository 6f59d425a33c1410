// Tells the server the player closed the war map ("4342"); no wait, no answer.
#pragma once

#include "commands/service/cs/guildwar/GuildWarMapRequestCMD.h"
#include "services/ids/GuildWarIds.h"

namespace vexar {

class LeaveGuildWarReqCMD : public GuildWarMapRequestCMD<EnumProto::U2CHANEL_NMID_UserLeaveGuildWar> {};

} // namespace vexar
