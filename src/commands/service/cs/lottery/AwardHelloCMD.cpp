/*
 * Adds no step of its own to the answer handling inherited from WaitedAnswerCMD.
 */
#include "commands/service/cs/lottery/AwardHelloCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "protocol/lottery.pb.h"

namespace vexar {

void AwardHelloCMD::answered(const protocol::Channel2U_AwardHello&) {}

} // namespace vexar
