// Buys challenges ("4227") behind the wait window; raised by the OK of the arena's purchase
// confirmation.
#pragma once

#include "commands/service/cs/WaitedRequestCMD.h"
#include "services/ids/ArenaIds.h"

namespace vexar {

class AddChallengeCountReqCMD : public WaitedRequestCMD<EnumProto::U2CHANEL_NMID_AddPKCount> {};

} // namespace vexar
