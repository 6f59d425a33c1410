// Asks to clear the challenge cooldown ("4229") behind the wait window; raised by the OK of the
// arena's cooldown-clearing confirmation.
#pragma once

#include "commands/service/cs/WaitedRequestCMD.h"
#include "services/ids/ArenaIds.h"

namespace vexar {

class ResetChallengeCDReqCMD : public WaitedRequestCMD<EnumProto::U2CHANEL_NMID_ClearPKCDTime> {};

} // namespace vexar
