/*
 * Raises the wait window and forwards the chosen mode to the server. The mode goes out exactly as
 * given, so the caller has to keep it within 0 to 3.
 */
#include "commands/service/cs/guildwar/AutoFightGuildWarReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guildwarmap.pb.h"
#include "services/SocketService.h"
#include "services/ids/GuildWarMapIds.h"

namespace vexar {

void AutoFightGuildWarReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void AutoFightGuildWarReqCMD::execute(const std::int32_t& mode) {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_AutoFightGuildWar message;
    message.set_nauto(mode);
    // AutoFightGuildWarCMD takes the answer and stores nothing from it.
    m_socketServ->send(EnumProto::U2CHANEL_NMID_AutoFightGuildWar, message);
}

} // namespace vexar
