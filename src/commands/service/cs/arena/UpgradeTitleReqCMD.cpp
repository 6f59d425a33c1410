/*
 * Sends the chosen title id to the server and leaves the player record alone; the title changes
 * only when UpgradeTitleAckCMD handles the answer.
 */
#include "commands/service/cs/arena/UpgradeTitleReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/arena.pb.h"
#include "services/SocketService.h"
#include "services/ids/ArenaIds.h"

namespace vexar {

void UpgradeTitleReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void UpgradeTitleReqCMD::execute(const std::int32_t& titleId) {
    // The wait is raised before sending, so that it is already up when the answer comes to remove
    // it.
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_UpTitle upgrade;
    upgrade.set_ntitle(titleId);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_UpTitle, upgrade);
}

} // namespace vexar
