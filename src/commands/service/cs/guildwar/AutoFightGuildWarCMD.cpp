/*
 * Adds no step of its own to the answer handling inherited from WaitedAnswerCMD.
 */
#include "commands/service/cs/guildwar/AutoFightGuildWarCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "protocol/guildwarmap.pb.h"

namespace vexar {

void AutoFightGuildWarCMD::answered(const protocol::Channel2U_AutoFightGuildWar&) {}

} // namespace vexar
