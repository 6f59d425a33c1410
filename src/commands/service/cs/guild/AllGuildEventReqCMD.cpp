/*
 * Requests the log of the guild that the model names as the player's own at the time of the call.
 */
#include "commands/service/cs/guild/AllGuildEventReqCMD.h"

#include "models/GuildModel.h"
#include "platform/container/Injector.h"
#include "protocol/guild.pb.h"
#include "services/SocketService.h"
#include "services/ids/GuildIds.h"

namespace vexar {

void AllGuildEventReqCMD::inject(platform::Injector& injector) {
    injector.inject(m_guildModel);
    injector.inject(m_socketServ);
}

void AllGuildEventReqCMD::execute() {
    protocol::U2Channel_GuildEvent message;
    // AllGuildEventAckCMD compares the answer's id with ownGuildId() again, so this must stay the
    // same id.
    message.set_nguilddbid(m_guildModel->ownGuildId());
    m_socketServ->send(EnumProto::U2CHANEL_NMID_GuildEvent, message);
}

} // namespace vexar
