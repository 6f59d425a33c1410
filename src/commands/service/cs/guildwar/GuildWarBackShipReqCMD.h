// Sends the player back to his guild's ship ("4343"), the tap on point 1 of the war map; no
// wait, and the bodyless answer changes nothing.
#pragma once

#include "commands/service/cs/guildwar/GuildWarMapRequestCMD.h"
#include "services/ids/GuildWarIds.h"

namespace vexar {

class GuildWarBackShipReqCMD : public GuildWarMapRequestCMD<EnumProto::U2CHANEL_NMID_UserBack> {};

} // namespace vexar
