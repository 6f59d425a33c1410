/*
 * Shows the wait window, then sends the picked slots as they stand, without checking their number.
 */
#include "commands/service/cs/guildwar/SetPioneersReqCMD.h"

#include "enums/EnumEventType.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guildwarroom.pb.h"
#include "services/SocketService.h"
#include "services/ids/GuildWarRoomIds.h"

namespace vexar {

void SetPioneersReqCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_socketServ);
}

void SetPioneersReqCMD::execute(const std::vector<PlayerId>& pioneers) {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_SetPioneers request;
    for (const PlayerId id : pioneers) {
        // Ids are added in list order with none skipped, since the place in the message is what
        // names the slot; an empty list still sends a request.
        request.add_vpioneers(wirePlayerId(id));
    }
    m_socketServ->send(EnumProto::U2CHANEL_NMID_SetPioneers, request);
}

} // namespace vexar
