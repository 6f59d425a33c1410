/*
 * Takes the answer to a tile attack and adds no step of its own.
 */
#include "commands/service/cs/guildwar/AttackGuildWarTileCMD.h"

#include "commands/service/cs/WaitedAnswerCMDImpl.h"
#include "protocol/guildwarmap.pb.h"

namespace vexar {

void AttackGuildWarTileCMD::answered(const protocol::Channel2U_AttackGuildWarTile&) {}

} // namespace vexar
