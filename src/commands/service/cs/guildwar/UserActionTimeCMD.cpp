/*
 * Converts a point in time into a wait and stores it twice. Both globals hold a duration measured
 * at this push, not a time of day.
 */
#include "commands/service/cs/guildwar/UserActionTimeCMD.h"

#include "common/GuildWarClock.h"
#include "global/GlobalVar.h"
#include "protocol/guildwarmap.pb.h"

namespace vexar {

void UserActionTimeCMD::execute(const protocol::Channel2U_UserNextActionTime& push) {
    const std::int32_t wait = GuildWarClock::secondsUntil(push.ntime(), GlobalVar::g_ServerTime);
    GlobalVar::g_guildWar_action_time = wait;
    GlobalVar::g_guildWar_relive_time = wait;
}

} // namespace vexar
