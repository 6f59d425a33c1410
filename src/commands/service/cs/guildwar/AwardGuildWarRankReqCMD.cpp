/*
 * Puts up the wait window and sends the award id to the server. The claimable list is not touched
 * here; the award is removed when AwardGuildWarRankCMD handles the answer, so a refused claim
 * keeps it.
 */
#include "commands/service/cs/guildwar/AwardGuildWarRankReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guildwar.pb.h"
#include "services/SocketService.h"
#include "services/ids/GuildWarIds.h"

namespace vexar {

void AwardGuildWarRankReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void AwardGuildWarRankReqCMD::execute(const std::int32_t& id) {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_AwardGuildWar message;
    message.set_nid(id);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_AwardGuildWar, message);
}

} // namespace vexar
