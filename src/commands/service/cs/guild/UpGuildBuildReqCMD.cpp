#include "commands/service/cs/guild/UpGuildBuildReqCMD.h"

#include "models/GuildModel.h"
#include "models/vo/GuildInfoVO.h"
#include "platform/container/Injector.h"
#include "protocol/guild.pb.h"
#include "services/SocketService.h"
#include "services/ids/GuildIds.h"

namespace vexar {

void UpGuildBuildReqCMD::inject(platform::Injector& injector) {
    injector.inject(m_guildModel);
    injector.inject(m_socketServ);
}

// NOTE: sent without the wait window, as the guild home has always done; the answer's
// REMOVE_WAIT then closes nothing.
void UpGuildBuildReqCMD::execute(const std::int32_t& type) {
    protocol::U2Channel_UpGradeGuildBuild message;
    message.set_nguilddbid(m_guildModel->selfGuildInfo()->nguilddbid);
    message.set_nbuildtype(type);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_UpGradeGuildBuild, message);
}

} // namespace vexar
