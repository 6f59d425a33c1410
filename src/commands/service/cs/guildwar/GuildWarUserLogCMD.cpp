/*
 * Passes one log line on to the war model and dispatches nothing itself, so the events for it
 * depend on addUserMsg alone.
 */
#include "commands/service/cs/guildwar/GuildWarUserLogCMD.h"

#include "models/GuildWarModel.h"
#include "platform/container/Injector.h"
#include "platform/text/Text.h"
#include "protocol/guildwarmap.pb.h"

namespace vexar {

void GuildWarUserLogCMD::inject(platform::Injector& injector) { injector.inject(m_guildWarModel); }

void GuildWarUserLogCMD::execute(const protocol::Channel2U_GuildWarUserLog& push) {
    m_guildWarModel->addUserMsg(push.ntype(), platform::text::split(push.strparam(), ','));
}

} // namespace vexar
