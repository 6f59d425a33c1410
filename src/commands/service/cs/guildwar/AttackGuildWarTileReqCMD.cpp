/*
 * Shows the wait window, then sends the tile id to the server unchanged. The injector has to call
 * inject before execute runs, because the dispatcher pointer starts as null.
 */
#include "commands/service/cs/guildwar/AttackGuildWarTileReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guildwarmap.pb.h"
#include "services/SocketService.h"
#include "services/ids/GuildWarMapIds.h"

namespace vexar {

void AttackGuildWarTileReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void AttackGuildWarTileReqCMD::execute(const std::int32_t& tile) {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_AttackGuildWarTile message;
    message.set_ntileid(tile);
    // Nothing changes locally here; the answer arrives separately in AttackGuildWarTileCMD.
    m_socketServ->send(EnumProto::U2CHANEL_NMID_UserAttackTile, message);
}

} // namespace vexar
