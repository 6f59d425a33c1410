/*
 * Splits the pushed parameters into values and passes them to the model with their kind. A comma
 * inside a value would therefore divide it in two.
 */
#include "commands/service/cs/guildwar/GuildWarLogCMD.h"

#include "models/GuildWarModel.h"
#include "platform/container/Injector.h"
#include "platform/text/Text.h"
#include "protocol/guildwarmap.pb.h"

namespace vexar {

void GuildWarLogCMD::inject(platform::Injector& injector) { injector.inject(m_guildWarModel); }

void GuildWarLogCMD::execute(const protocol::Channel2U_GuildWarLog& push) {
    m_guildWarModel->addGuildMsg(push.ntype(), platform::text::split(push.strparam(), ','));
}

} // namespace vexar
