/*
 * Raises the wait window and sends the guild id it is given.
 */
#include "commands/service/cs/guild/CancelGuildReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guild.pb.h"
#include "services/SocketService.h"
#include "services/ids/GuildIds.h"

namespace vexar {

void CancelGuildReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void CancelGuildReqCMD::execute(const std::int32_t& guildId) {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_CancleGuild message;
    // The request does not say whether this is a withdrawal or a departure; CancelGuildAckCMD
    // tells them apart by the answer's member type.
    message.set_nguilddbid(guildId);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_CancelGuild, message);
}

} // namespace vexar
