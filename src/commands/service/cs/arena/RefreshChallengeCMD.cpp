/*
 * Adds no step of its own to the shared answer handling, so an accepted change of opponents alters
 * no model here.
 */
#include "commands/service/cs/arena/RefreshChallengeCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "protocol/arena.pb.h"

namespace vexar {

void RefreshChallengeCMD::answered(const protocol::Channel2U_RefrashPKRank&) {}

} // namespace vexar
