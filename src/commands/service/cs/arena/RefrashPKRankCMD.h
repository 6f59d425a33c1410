// Asks for other challengers ("4225") behind the wait window; raised by the OK of the arena's
// change-opponents confirmation.
#pragma once

#include "commands/service/cs/WaitedRequestCMD.h"
#include "services/ids/ArenaIds.h"

namespace vexar {

class RefrashPKRankCMD : public WaitedRequestCMD<EnumProto::U2CHANEL_NMID_RefrashPKRank> {};

} // namespace vexar
