// Signs the player up for the guild war ("4500", no body) behind the wait window; the formation
// window's "Register" raises it.
#pragma once

#include "commands/service/cs/WaitedRequestCMD.h"
#include "services/ids/GuildWarRoomIds.h"

namespace vexar {

class SignUpGuildWarReqCMD : public WaitedRequestCMD<EnumProto::U2CHANEL_NMID_SignUpGuildWar> {};

} // namespace vexar
