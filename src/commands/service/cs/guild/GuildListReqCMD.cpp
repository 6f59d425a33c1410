/*
 * Sends one fixed request without checking how old the last one is; that is left to whoever raises
 * the command.
 */
#include "commands/service/cs/guild/GuildListReqCMD.h"

#include "models/GuildModel.h"
#include "models/PingModel.h"
#include "platform/container/Injector.h"
#include "protocol/guild.pb.h"
#include "services/SocketService.h"
#include "services/ids/GuildIds.h"

namespace vexar {

void GuildListReqCMD::inject(platform::Injector& injector) {
    injector.inject(m_guildModel);
    injector.inject(m_pingModel);
    injector.inject(m_socketServ);
}

void GuildListReqCMD::execute() {
    protocol::U2Channel_Guildlist message;
    message.set_npage(0);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_GuildList, message);
    // Stamped at sending, not on the answer, so an unanswered request counts too.
    m_guildModel->lastGetListTime = m_pingModel->serverTime();
}

} // namespace vexar
